/*
 * Plays the opening tutorial in the running game through taps, holds, drags and restarts, and
 * checks that its steps neither lock a control for good nor leave a hint where it does not belong.
 * Each step stores its progress as a number in Prefs, which is what the tests read back and what
 * the game goes on from after Restart. All tests but the first begin with Continue, which leaves
 * the opening message and waits for the world, and then make the first purchase with
 * HoldFirstBuyButton.
 */
#include "engine/ui/Button.h"
#include "game/elements/earth/Element.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/GameManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

class TutorialTest : public GameTest {
protected:
    void Continue() {
        WaitFor("TapToContinue");
        Tap("TapToContinue");
        WaitForWorld();
    }
    void WaitForWorld() {
        // There may be no active world yet while the game loads, so the pointer is checked before
        // its flag.
        WaitUntil([] { return WorldManager::Active() && WorldManager::Active()->IsGameManagerLoadComplete; });
        Wait(1.5);
    }
    void HoldFirstBuyButton() { Hold(WorldManager::Active()->FirstBuyButton()->GetNode()->Path(), 0.3); }
    void BuyWaterUpTo(int owned) {
        // One short of the goal is forced, so that the last unit comes from a real purchase: for
        // 50, 49 are set and the tap buys the fiftieth.
        GameManager::Instance()->Elements[GameManager::kWater]->ForceSaveElements(owned - 1);
        Tap("Water/Button");
    }
    void DragAndPinch() {
        Drag({{300, 900}, {450, 900}});
        Wheel(1);
    }
    void ExpectEarthsControls() {
        for (const auto control : {"PreservationTab", "Hud/Sun", "Controls/Store", "Missions", "RightArrow"}) {
            EXPECT_TRUE(CanUse(control)) << control;
        }
    }
};

TEST_F(TutorialTest, QuittingDuringTheIntroOpensEarthWhereTheHoldStepEnds) {
    WaitFor("Intro/World2");
    Tap("Intro/World2");
    // Still 0 here, so the restart falls inside the intro and not after it.
    ASSERT_EQ(Prefs::GetInt("TutorialLevel"), 0);
    Restart();
    WaitForWorld();
    EXPECT_EQ(ActiveWorld(), World::Earth);
    EXPECT_EQ(Prefs::GetInt("SelectWorld"), 0);
    EXPECT_TRUE(Shows("Tap and Hold to create Water"));
    HoldFirstBuyButton();
    EXPECT_EQ(Prefs::GetInt("CreateWater"), 2);
}

TEST_F(TutorialTest, QuittingAtALockedStepLeavesNothingLockedAndTheStepCanStillBeDone) {
    Continue();
    HoldFirstBuyButton();
    BuyWaterUpTo(50);
    // Shows that the lock was on before the restart. Without it the same check afterwards would
    // pass even if the step had locked nothing.
    ASSERT_FALSE(CanUse("Hud/Sun"));
    Restart();
    WaitForWorld();
    EXPECT_TRUE(CanUse("Hud/Sun"));
    DragAndPinch();

    Tap("Missions");  // folds the row away, which the step brings back
    BuyWaterUpTo(100);
    EXPECT_TRUE(CanUse("Mission/Claim"));
    ASSERT_FALSE(CanUse("PreservationTab"));
    Restart();
    WaitForWorld();
    EXPECT_TRUE(CanUse("PreservationTab"));
    Tap("Mission/Claim");
    EXPECT_EQ(Prefs::GetInt("world1TutorialLevel4"), 2);
}

TEST_F(TutorialTest, StepsThatFollowTheArrowsAfterAStarterPackHideAndTrapNothing) {
    Continue();
    HoldFirstBuyButton();
    WaitFor("EarthPack/Take", 210);
    Wait(0.5);
    Tap("EarthPack/Take");
    Wait(12);
    if (CanUse("Message/Panel/Okay")) Tap("Message/Panel/Okay");
    ExpectEarthsControls();

    Tap("Mission/Claim");
    Wait(0.5);
    Tap("First/Collect");
    // Puts the price of water out of the question for the two taps that follow.
    Economy(World::Earth).Energy = 1e9f;
    Wait(1.1);
    Tap("Water/Button");
    EXPECT_EQ(Prefs::GetInt("PinchNZoom"), 1);
    DragAndPinch();
    Tap("Water/Button");
    EXPECT_EQ(Prefs::GetInt("world1TutorialLevel4"), 2);
    ExpectEarthsControls();
}

TEST_F(TutorialTest, AHoldRightAfterATapPutsTheHintAway) {
    Continue();
    Tap("Water/Button");
    HoldFirstBuyButton();
    Wait(1);
    EXPECT_EQ(Prefs::GetInt("CreateWater"), 2);
    EXPECT_FALSE(FindNode("Tutorial/Hand")->Active());
}

TEST_F(TutorialTest, TheReminderToKeepAddingStaysOutOfPanels) {
    Continue();
    HoldFirstBuyButton();
    // This tap goes to the sun instead of the buy button, and the reminder is up shortly
    // afterwards.
    Tap("Hud/Sun");
    Wait(0.2);
    EXPECT_TRUE(Shows("Tap and hold"));
    Tap("Controls/Settings");
    Wait(0.2);
    EXPECT_FALSE(FindNode("Tutorial/Hand")->Active());
    Call("UIManager.CloseSettingsScreen()");
    Wait(0.2);
    // Closing the settings brings the reminder back, so the panel hides the step without ending
    // it.
    EXPECT_TRUE(Shows("Tap and hold"));
    EXPECT_EQ(Prefs::GetInt("CreateWater"), 3);
}

}  // namespace
