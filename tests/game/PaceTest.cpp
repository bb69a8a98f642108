/*
 * Lets a simulated player go through the tutorial and play on to half an hour, then checks its
 * diary for what was unlocked when.
 */
#include <sstream>

#include "tests/game/GameTest.h"
#include "tools/player/Player.h"

namespace {

using PaceTest = GameTest;

// The rest of the game takes too long for every run: see docs/pace.md.
TEST_F(PaceTest, ANewPlayerGetsThroughTheTutorialAndTheFirstHalfHour) {
    std::ostringstream told;
    player::Player player(*this, told);
    player.PlayTutorial();
    // Plays what is left of 1800 seconds: after a tutorial of 300, another 1500.
    player.Play(30 * 60 - player.Seconds());

    const player::Diary& diary = player.GetDiary();
    SCOPED_TRACE(told.str());
    // If Land was never unlocked, at throws and the test fails too.
    EXPECT_LT(diary.unlocked.at("Land"), 3 * 60);
    EXPECT_LT(diary.unlocked.at("Soil"), 10 * 60);
    EXPECT_TRUE(diary.unlocked.contains("Plant"));
    EXPECT_FALSE(diary.unlocked.contains("Humans"));
    EXPECT_LT(diary.longestWait, 10 * 60);
    EXPECT_GE(diary.missionsClaimed, 10);
}

}  // namespace
