/*
 * Checks the fortune wheel: where a draw stops it, what each sector pays and how spins are charged
 * and refilled. Most prize tests skip the buttons and pass a chosen draw to TurnToDraw, which
 * makes the result predictable. A prize is paid when the turn of about three seconds ends, so
 * balances are read after that.
 */
#include "game/live/wheel/FortuneWheelManager.h"
#include "tests/game/live/LiveTest.h"

using namespace engine;
using namespace game;

namespace {

class WheelTest : public LiveTest {
protected:
    void OpenWheel() {
        Open();
        Press("Controls/Wheel");
    }
    static Ref<FortuneWheelManager> Fortune() { return FortuneWheelManager::Instance(); }
    void Land(int sector) {
        // A sector covers a hundred draws, and 50 aims at its middle: sector 3 is draw 350. The
        // wait outlasts the turn, so the prize has been paid on return.
        Fortune()->TurnToDraw(100 * sector + 50);
        Wait(3.1);
    }
};

TEST_F(WheelTest, ADrawTurnsItsSectorUnderThePointerAndPaysIt) {
    OpenWheel();
    Fortune()->TurnToDraw(150);
    // Four full turns of 360 make 1440, and sector 1 adds 60.
    EXPECT_EQ(Fortune()->FinalAngle(), 1500);
    Wait(2.9);
    EXPECT_EQ(Gems::Balance(), 0);
    Wait(0.2);
    EXPECT_EQ(Gems::Balance(), 15);
    EXPECT_EQ(TextOf("Sector1/Value"), "15");
    EXPECT_NEAR(FindNode("Sector1")->Up().y, 1, 1e-3);

    // Draws at the edges of sectors: 1 and 100 share an angle, 101 already belongs to the next
    // sector, and 1199 is in the last one.
    for (const auto [draw, angle] : {std::pair{1, 30}, {100, 30}, {101, 60}, {1199, 360}}) {
        Fortune()->TurnToDraw(draw);
        EXPECT_EQ(Fortune()->FinalAngle(), 1440 + angle);
    }
}

TEST_F(WheelTest, EachKindOfPrizeIsPaidAndBoostsMultiply) {
    OpenWheel();
    Land(3);
    EXPECT_EQ(Spins(), 2);
    const float before = Wallet().Energy;
    Land(11);
    EXPECT_NEAR(Wallet().Energy - before, 1000, 5);
    Land(2);
    Land(8);
    EXPECT_EQ(Earth()->ExtraEnergyPerSecondMultiplier(), 4);
    // About 3 of 120 seconds run off while the second boost's turn is still going.
    EXPECT_NEAR(BoostSeconds(), 117, 1);
}

TEST_F(WheelTest, NoSpinIsChargedWhileOneIsPendingOrTurning) {
    Prefs::SetInt("PremiumCurrency", 5);
    OpenWheel();
    Press("VideoSpin");
    FinishVideo();
    // Tapped straight after the video, before its spin has begun to turn. The gems must stay
    // untouched.
    Tap("GemSpin");
    WaitUntil([] { return Fortune()->IsTurning(); }, 2);

    Tap("WheelScreen/Header/Close");
    Tap("Controls/Wheel");
    for (const char* button : {"OwnedSpin", "VideoSpin", "GemSpin"}) Tap(button);
    EXPECT_EQ(Gems::Balance(), 5);
    EXPECT_EQ(Spins(), 1);
    // The video spin alone was charged, taking the count from 9 to 8.
    EXPECT_EQ(Prefs::GetInt("CurrentWatchSpinSheelsAvailable", 0), 8);
}

TEST_F(WheelTest, VideoSpinsRefillADayAfterRunningOut) {
    Prefs::SetInt("CurrentWatchSpinSheelsAvailable", 0);
    Prefs::SetString("NextTimeForWatchAdsAvailable", "not a date");
    OpenWheel();
    EXPECT_TRUE(Shows("Next Free Spin in 23.59:"));
    ReturnAfter(24);
    EXPECT_EQ(Prefs::GetInt("CurrentWatchSpinSheelsAvailable", 0), 9);
}

}  // namespace
