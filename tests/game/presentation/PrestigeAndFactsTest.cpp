/*
 * Takes the prestige and fact offers through their real screens and checks what they leave in the
 * saved values. Each test plants its numbers in Prefs or in a world's economy, opens the game,
 * taps its way through and reads the same stores again. Tests that need planted numbers to hold
 * still stop the periodic operations right after opening, since opening the game comes first.
 */
#include "game/state/DataManager.h"
#include "tests/game/presentation/PresentationTest.h"

using namespace engine;
using namespace game;

namespace {

class PrestigeAndFactsTest : public PresentationTest {
protected:
    static constexpr auto kButton = "PrestigePlace/Prestige";

    void StopTheTick() { DataManager::Instance()->CancelInvokeOfOperations(); }
    void TapAndSettle(std::string_view target) {
        Tap(target);
        Wait(0.5);
    }
};

TEST_F(PrestigeAndFactsTest, TheHintComesAtATenthMoreAndLeadsToAPrestige) {
    Prefs::SetFloat("CurrentNewPrestige", 1.09f);
    OpenGame();
    EXPECT_FALSE(CanUse(kButton));

    // The limit itself counts: 1.09 gave no hint, 1.1 does.
    Prefs::SetFloat("CurrentNewPrestige", 1.1f);
    Wait(1);
    EXPECT_EQ(Prefs::GetInt("world1TutorialLevel7"), 1);
    // The hint is already recorded, but its button becomes usable only a little later. Until the
    // prestige screen has been closed once, the other controls stay locked.
    EXPECT_FALSE(CanUse(kButton));
    Wait(0.6);
    EXPECT_FALSE(CanUse("PreservationTab"));
    TapAndSettle(kButton);
    EXPECT_EQ(Prefs::GetInt("world3TutorialLevel6"), 2);
    EXPECT_TRUE(Shows("Total after prestige : 1.1x"));
    TapAndSettle("PrestigeScreen/Panel/Close");
    EXPECT_TRUE(CanUse("PreservationTab"));

    TapAndSettle(kButton);
    TapAndSettle("PrestigeScreen/Panel/Accept");
    TapAndSettle("Message/Panel/Okay");
    Wait(4);
    // Accepting starts the game over, so the loading screens have to pass again before the next
    // tap.
    OpenGame();
    EXPECT_FALSE(Shows("You have grown wise"));
    TapAndSettle(kButton);
    EXPECT_TRUE(Shows("Number of times prestiged : 1"));
    Tap("Points/Redeem");
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 50);
}

TEST_F(PrestigeAndFactsTest, OpeningItAtOnceOnTheSecondMarsStageLeavesNothingLocked) {
    OpenGame();
    StopTheTick();
    Prefs::SetInt(kActiveWorldKey, IndexOf(World::Mars2));
    Prefs::SetFloat("CurrentNewPrestige", 1.1f);
    // Two steps instead of a wait, so that the tap comes before the hint has run its course. The
    // later wait gives a belated hint time to show itself.
    Step(2);
    TapAndSettle(kButton);
    Wait(2);
    TapAndSettle("PrestigeScreen/Panel/Close");
    EXPECT_FALSE(FindNode("LockVeil")->Active());
    EXPECT_FALSE(Shows("You have grown wise"));
}

TEST_F(PrestigeAndFactsTest, WhileLockedItIsUnlockedByTheTenthVideoOrByGems) {
    Prefs::SetInt("VideosWatchedToUnlockPrestige", 8);
    Prefs::SetInt("PremiumCurrency", 120);
    OpenGame();
    StopTheTick();
    const auto openLocked = [&] {
        // Locks it again on each call, so the gem route does not profit from the unlock by video.
        Prefs::SetInt("IsPrestigeUnlocked", 0);
        Ui()->OpenPrestigeScreen();
        Wait(0.5);
        EXPECT_FALSE(CanUse("PrestigeScreen/Panel/Accept"));
        TapAndSettle("PrestigeScreen/Panel/Unlock");
    };
    openLocked();
    // The values are the expected flag after each video: the ninth changes nothing, the tenth
    // unlocks.
    for (int unlocked : {0, 1}) {
        Tap("PrestigeUnlock/Panel/Offers/ByVideo");
        FinishVideo();
        Wait(1);
        EXPECT_EQ(Prefs::GetInt("IsPrestigeUnlocked"), unlocked);
    }
    TapAndSettle("Message/Panel/Okay");
    EXPECT_TRUE(CanUse("PrestigeScreen/Panel/Accept"));

    openLocked();
    Tap("PrestigeUnlock/Panel/Offers/ByGems");
    EXPECT_EQ(Prefs::GetInt("IsPrestigeUnlocked"), 1);
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 0);
}

TEST_F(PrestigeAndFactsTest, AFactPaysTheActiveWorldAMinuteForAVideoAndAGemInTurn) {
    Prefs::SetInt("PremiumCurrency", 2);
    OpenGame();
    StopTheTick();
    bool byVideo = true;
    for (World world : kWorlds) {
        Prefs::SetInt(kActiveWorldKey, IndexOf(world));
        Economy(world).Production = 10;
        Economy(world).Energy = 0;
        TapAndSettle("FactPlace/Facts");
        // A minute of production: 10 a second for 60 seconds.
        EXPECT_TRUE(Shows("600"));
        Tap(byVideo ? "Fact/Panel/ByVideo" : "Fact/Panel/ByGems");
        if (byVideo) FinishVideo();
        EXPECT_EQ(Economy(world).Energy, 600);
        // Had the next fact used this world's production, it would offer 60 instead of 600.
        Economy(world).Production = 1;
        byVideo = !byVideo;
        Wait(2);
    }
    EXPECT_EQ(Prefs::GetInt("PremiumCurrency"), 0);

    // Where the button rests after its last use; a minute later it must have moved back to the
    // right.
    const float out = Ui()->FactsObj->LocalPosition().x;
    Wait(60);
    EXPECT_GT(Ui()->FactsObj->LocalPosition().x, out);
}

}  // namespace
