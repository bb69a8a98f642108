#pragma once

#include <map>
#include <ostream>
#include <string>

#include "game/elements/core/ElementBase.h"
#include "tools/driver/Driver.h"

namespace player {

// When things happened, in seconds of play.
struct Diary {
    std::map<std::string, double> unlocked;  // by ElementName
    double longestWait = 0;                  // with nothing worth its price affordable
    int missionsClaimed = 0;
};

// Plays one world through its buttons, as a patient player would: taps the sun twice a second, works towards the
// next locked element, buys what pays for itself soonest, claims missions, and takes nothing for a video or for gems.
class Player {
public:
    // Tells each unlock as it happens.
    Player(drive::Driver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    // From an empty save to the end of the tutorial.
    void PlayTutorial();
    // Plays the active world until the time is up or the condition holds.
    void Play(double seconds, const std::function<bool()>& isDone = {});
    // The elements of the active world that are at their limit.
    int FilledElements() const;
    bool IsWorldFull() const;

    const Diary& GetDiary() const { return diary_; }
    double Seconds() const;

private:
    using Element = game::ElementBase;

    void TakeTurn();
    void DismissPopups();
    bool TapIfReachable(std::string_view target);
    void ClaimMission();
    void ChooseBuyAmount();
    void BuyUpgrades();
    bool BuyElement();
    void Record();

    engine::Ref<Element> ChooseElement() const;
    // The first element, open for buying, that a locked one is waiting for.
    engine::Ref<Element> Prerequisite(const Element& locked, int depth = 0) const;
    // Opens whichever tabs hide the control, scrolls to it and taps it.
    bool Press(const engine::Ref<engine::Node>& control);
    bool OpenTabOf(const engine::Ref<engine::Node>& control);

    drive::Driver& driver_;
    std::ostream& out_;
    Diary diary_;
    // Elements whose button did nothing at the last try.
    std::map<std::string, double> shunnedUntil_;
    double lastChanceToBuy_ = 0;
    int turn_ = 0;
};

}  // namespace player
