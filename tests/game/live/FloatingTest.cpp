/*
 * Checks the three offers that appear over the running Earth game: the video boost button, the UFO
 * and the drifting rewards. Each test opens the game, waits for its offer or launches it, taps it,
 * finishes the video and compares the balance or the boost with what was promised. The UFO and the
 * rewards move, so they have to be tapped during their flight.
 */
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "game/live/floating/RandomRewardManager.h"
#include "game/live/floating/UFOManager.h"
#include "tests/game/live/LiveTest.h"

using namespace engine;
using namespace game;

namespace {

class FloatingTest : public LiveTest {
protected:
    // Projects the UFO's current world position onto the canvas and taps that spot as "x,y" in
    // whole units. The position is computed anew at each call because the UFO moves between taps.
    void TapUFO() {
        const auto ufo = UFOManager::Instance();
        const Vec3 point = ufo->RayCastCamera->WorldToCanvas(ufo->g_UFO->Position());
        Tap(Concat(RoundToInt(point.x), ",", RoundToInt(point.y)));
    }
};

TEST_F(FloatingTest, BoostButtonPaysAndStaysAwayForItsWholePause) {
    Open();
    Press("VideoBoost");
    FinishVideo();
    EXPECT_NEAR(BoostSeconds(), 300, 2);
    Wait(200);
    EXPECT_FALSE(CanReach("VideoBoost"));
    // 200 seconds have already passed, so the button has to return between 200 and about 242
    // seconds after the video.
    WaitFor("VideoBoost", 42);
}

TEST_F(FloatingTest, UFOTriplesTheBoostUnlessAScreenCoversIt) {
    Open();
    UFOManager::Instance()->AnimateUFO();
    Wait(9);
    Press("Controls/Wheel");
    TapUFO();
    EXPECT_FALSE(Shows("Get 3X Energy"));
    Press("WheelScreen/Header/Close");

    // Starts an ordinary boost, which doubles production. Tripling that gives the 6 expected
    // below.
    Earth()->EnergyGeneratedPerSecondMultiplierTimer = 100;
    TapUFO();
    Press("Okay");
    FinishVideo();
    EXPECT_EQ(Earth()->ExtraEnergyPerSecondMultiplier(), 6);
    EXPECT_FALSE(UFOManager::Instance()->g_UFO->Active());
}

TEST_F(FloatingTest, BothRewardsDriftByAndPayWhatTheyShow) {
    Prefs::SetInt("IsTutorialComplete", 1);
    Prefs::SetInt("IsAdsRemoved", 0);
    Open();
    const auto rewards = RandomRewardManager::Instance();
    bool sawGems = false, sawWarp = false;
    // Which reward flies by is left to the game, so up to ten flights are watched until both kinds
    // have been seen.
    for (int flight = 0; flight < 10 && !(sawGems && sawWarp); ++flight) {
        WaitUntil([&] { return rewards->IsMoving; }, 46);
        Wait(15);
        const bool isGems = FindNode("FloatingGems")->Active();
        const int gems = Gems::Balance();
        const float energy = Wallet().Energy;
        Tap(isGems ? "FloatingGems" : "FloatingWarp");
        FinishVideo();
        (isGems ? sawGems : sawWarp) = true;
        // Gems must grow by the number on the floating label, and by nothing when the warp was
        // tapped; the warp pays about 600 energy instead.
        EXPECT_EQ(Gems::Balance() - gems, isGems ? ParseInt(TextOf("FloatingGems/Count")) : 0);
        EXPECT_NEAR(Wallet().Energy - energy, isGems ? 0 : 600, 40);
        Wait(2);
        Press(isGems ? "Okay" : "CollectWarp");
        WaitUntil([&] { return !rewards->IsMoving; });
    }
    EXPECT_TRUE(sawGems && sawWarp);
}

}  // namespace
