/*
 * Checks the wait that opens Mars and the ways to end it: gems, five videos or time itself.
 * StartWaitingOn begins the wait on a chosen world and returns 50 minutes later, and AskForMars
 * then brings up the waiting popup. A successful unlock must open both Mars stages together.
 */
#include "engine/core/Clock.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/state/Gems.h"
#include "tests/game/mars/MarsTest.h"

using namespace engine;
using namespace game;

namespace {

// AI is activated, and 2 h 10 min of the wait remain.
class MarsUnlockTest : public MarsTest {
protected:
    void StartWaitingOn(World world) {
        Prefs::SetInt("IsActivated_AI", 1);
        StartOn(world);
        GameManager::TimeToUnlockMars();
        Quit();
        // The division is done in floating point; in whole numbers 50 / 60 would be 0 and no time
        // would pass.
        options.now = Clock::Now().AddHours(50. / 60);
        Return();
        // Drops the fixed start time, so that a later restart in the same test does not use it
        // again.
        options.now.reset();
        if (CanReach("Offline/Panel/Collect")) Tap("Offline/Panel/Collect");
    }
    void AskForMars() {
        Data()->ActivateUIs(World::Mars);
        Wait(0.5);
    }
    static bool IsOpen() { return Economy(World::Mars).IsUnlocked() && Economy(World::Mars2).IsUnlocked(); }
};

TEST_F(MarsUnlockTest, GemsFollowTheHoursLeftEvenWhereEarthDoesNotTick) {
    StartWaitingOn(World::Earth);
    // With Earth's tick stopped the countdown must still run, as the two readings 12 seconds apart
    // show.
    Data()->CancelInvokeOfOperations();
    // The price at this point is 15, so 14 is one gem short and must neither unlock nor be
    // charged.
    Data()->PremiumCurrency = 14;
    AskForMars();
    EXPECT_TRUE(Shows("02:09:5"));
    Wait(12);
    EXPECT_TRUE(Shows("02:09:4"));
    Tap("MarsWait/Panel/Offers/ByGems");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Gems::Balance(), 14);

    Return();
    Data()->PremiumCurrency = 15;
    AskForMars();
    Tap("MarsWait/Panel/Offers/ByGems");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Gems::Balance(), 0);
}

TEST_F(MarsUnlockTest, TheFifthVideoUnlocksAndAHandShowsTheWay) {
    Prefs::SetInt("IsEarth2Unlocked", 1);
    StartWaitingOn(World::Earth2);
    AskForMars();
    // The counter is read before each video, so it runs from 0/5 to 4/5 and Mars must still be
    // locked each time.
    for (int watched = 0; watched < 5; ++watched) {
        EXPECT_TRUE(Shows(std::to_string(watched) + "/5"));
        EXPECT_FALSE(IsOpen());
        Tap("MarsWait/Panel/Offers/ByVideo");
        FinishVideo();
        Wait(1);
    }
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Shows("Mars unlocked!"));

    const Ref<Node> hand = TutorialManager::Instance()->g_HandObj;
    Tap("Message/Panel/Okay");
    Wait(0.5);
    EXPECT_TRUE(hand->Active());
    Tap("ToMars");
    Arrive();
    EXPECT_EQ(ActiveWorld(), World::Mars);
    EXPECT_FALSE(hand->Active());
}

TEST_F(MarsUnlockTest, TheWaitEndsByItself) {
    StartWaitingOn(World::Earth);
    EXPECT_FALSE(IsOpen());
    // 2.2 hours are 132 minutes, just over the 130 that remain.
    Away(2.2 * 3600);
    Wait(1.1);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
