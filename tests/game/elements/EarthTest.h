/*
 * Gives tests a running Earth world past the tutorial and short helpers to act on it. A test sets
 * its Prefs first, then calls Open, which writes the owned counts and waits for the manager to
 * finish loading before anything is tapped. Reopen passes no counts, so the second session starts
 * from what the first one saved.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "tests/game/GameTest.h"

// Earth past the tutorial, with its real elements.
class EarthTest : public GameTest {
protected:
    using Counts = std::initializer_list<std::pair<std::string, int>>;

    EarthTest() {
        SkipTutorial();
        // Marks the algae award as already given, so that it does not change the counts a test
        // passes to Open. AnEarlySaveIsMigratedOnce sets it back to 0 to see the award.
        engine::Prefs::SetInt("IsAlgaeAwardedToOldUsersNeww", 1);
    }

    // Starts on a save that owns these, and waits until the cards can be tapped.
    void Open(Counts owned = {}) {
        for (const auto& [name, count] : owned) engine::Prefs::SetInt(name + "_SavedData", count);
        WaitFor("CreationTab");
        WaitUntil([] { return Earth()->IsGameManagerLoadComplete; });
        Wait(1.1);
    }
    void Reopen() {
        Restart();
        Open();
    }

    static engine::Ref<game::GameManager> Earth() { return game::GameManager::Instance(); }
    static game::WorldEconomy& Wallet() { return game::Economy(game::World::Earth); }
    static int Owned(const std::string& name) { return engine::Prefs::GetInt(name + "_SavedData", 0); }
    // Sets the balance, and lets the cards notice.
    void Fund(float energy, int buyAmount) {
        Wallet().Energy = energy;
        Wallet().BuyAmount = buyAmount;
        Wait(1.1);
    }
    void TapInList(const std::string& target) {
        ScrollTo(target);
        Tap(target);
    }
    std::string TextOf(const std::string& label) { return FindNode(label)->Get<engine::Label>()->Text(); }
};
