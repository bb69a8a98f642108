#pragma once

#include "engine/prefs/Saved.h"
#include "engine/tween/Tween.h"
#include "game/state/Forward.h"
#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace Pendrel {

// Guards a mini-game's button: a saved countdown that runs once, a hand at its end, and then a dot that invites back.
class EntryTimer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EntryTimer>& type);

    void StartTimer();
    // Stops the countdown, or the wait for the dot.
    void StopOpsDotTime() { OpsTimeIEnum.Stop(); }
    // Shows the dot, or else the hand, after that many seconds.
    void CallOpsDotTime(int tmpNo, bool isDot);
    void UpdateLiveOpsTime();

    engine::Saved<float> LiveOpsTimer;
    double NoOfDays = 0;

protected:
    EntryTimer(int number, game::World world, std::string key);

    void OnCreate() override;
    void OnStart() override;
    bool IsOwnWorldActive() const { return game::ActiveWorld() == world_; }

private:
    virtual void Activate() = 0;
    // What goes with the hand that introduces the button.
    virtual void OnIntroduced() = 0;

    engine::Saved<int>& Introduction() const;
    void Introduce();
    void ShowLocked(bool locked);
    engine::Routine CountDown();
    engine::Routine Invite(int seconds, bool isDot);

    int number_;
    game::World world_;
    engine::Ref<engine::Button> OpsBtn;
    engine::Ref<engine::Node> TimeBG, RedDotObj;
    engine::Ref<engine::Label> _DaysTxt;
    engine::RoutineHandle OpsTimeIEnum;
    engine::Tween pulse_;
};

// Earth's, for the grid merge. Its introduction locks everything else until the button is tapped.
class OpsTimeManager final : public game::Singleton<OpsTimeManager, EntryTimer> {
public:
    OpsTimeManager() : Singleton(1, game::World::Earth, "LiveOpsTimer") {}

private:
    void OnCreate() override;
    void Activate() override;
    void OnIntroduced() override;
};

// The second Earth's, for the planet merge. It starts with the first stay there.
class OpsTimeManager2 final : public game::Singleton<OpsTimeManager2, EntryTimer> {
public:
    OpsTimeManager2() : Singleton(2, game::World::Earth2, "LiveOpsTimer2") {}

private:
    void Activate() override;
    void OnIntroduced() override;
};

}  // namespace Pendrel
