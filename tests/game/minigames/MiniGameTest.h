/*
 * Gives the mini-game tests a common starting point and the steps they share: opening a game,
 * waiting for play, looking at panels and collecting the payout. The constructor prepares the
 * preferences, then a test presses its way in. Helpers built on Game() need an open mini-game, and
 * Collect ends with that game closed, so scores must be read before it.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/WorldText.h"
#include "game/minigames/common/MiniGame.h"
#include "game/minigames/common/leaderboards/RankList.h"
#include "game/state/Gems.h"
#include "game/state/WorldEconomy.h"
#include "tests/game/GameTest.h"

// A returning player whose mini-games are open, and whom no ad or offer interrupts.
class MiniGameTest : public GameTest {
protected:
    MiniGameTest() {
        SkipTutorial();
        engine::Prefs::SetInt("IsAdsRemoved", 0);
        for (const char* key : {"IsStarterPackEarthShown", "IsStarterPackWorld2Shown"}) engine::Prefs::SetInt(key, 1);
        // Zero means the countdown is over and the buttons are open; a test of the countdown
        // writes its own time.
        for (const char* key : {"LiveOpsTimer", "LiveOpsTimer2"}) engine::Prefs::SetFloat(key, 0);
    }

    // Dereferences the instance, which is null once a visit has ended; tests check Instance()
    // itself for that.
    static Pendrel::MiniGame& Game() { return *Pendrel::MiniGame::Instance(); }
    static int Score() { return Game().Scores().Score(); }

    // Taps once whatever pops up has settled.
    void Press(const std::string& target) {
        WaitFor(target);
        // A popup may still be moving when its button is first found.
        Wait(0.4);
        Tap(target);
    }
    void WaitForPlay() {
        WaitUntil([] { return Game().State() == Pendrel::GameState::Resume; });
    }
    void StartNewGame() {
        Press("Menu/Buttons/Start");
        Press("RankMenu/Panel/Start");
    }
    bool IsOpen(const std::string& panel) { return FindNode("Panels")->Child(panel)->Active(); }
    static bool Floats(const std::string& text) {
        // The whole text has to match, so 40x2 is not found within a longer label.
        return std::ranges::any_of(engine::Scene::FindAll<engine::WorldText>(),
                                   [&](const auto& label) { return label->text == text; });
    }
    engine::Ref<Pendrel::RankList> RankBoard() {
        return FindNode("Panels")->Child("RankBoard")->FindInChildren<Pendrel::RankList>();
    }

    // From the end of a game back to the world, with the free payout.
    void Collect() {
        // The rank board comes first in some games and is left out in others, so either panel ends
        // the wait.
        WaitUntil([&] { return IsOpen("RankBoard") || IsOpen("Payout"); });
        if (IsOpen("RankBoard")) Press("RankBoard/Continue");
        WaitFor("Payout/Panel/Collect");
        Wait(0.4);
        // Worked out before the tap, because the tap changes the energy and closes the game that
        // Score() reads. With production 2 and 35 points, 7 is added.
        const float expected = game::ActiveEconomy().Energy + game::ActiveEconomy().Production * Score() / 10;
        Tap("Payout/Panel/Collect");
        EXPECT_GE(game::ActiveEconomy().Energy, expected);
        Step(2);
        EXPECT_FALSE(Pendrel::MiniGame::Instance());
    }
};
