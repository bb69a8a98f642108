/*
 * Checks the rules of the mini-games directly, without opening a game: merging groups, drawing
 * levels, earning stars, reading a save and ranking a score. Boards are written as short strings,
 * numbered row by row from the top left.
 */
#include "engine/core/Strings.h"
#include "game/minigames/common/ScoreKeeper.h"
#include "game/minigames/common/leaderboards/Ranking.h"
#include "game/minigames/gridmerge/OpsDataManager.h"
#include "tests/game/GameTest.h"

namespace Pendrel::GridMerge {
namespace {

using MiniGameRulesTest = EngineTest;
using enum ItemLevel;

// Digits are levels, and "v" is a locked tile.
BoardRules Board(int columns, std::string_view cells) {
    BoardRules board{.columns = columns};
    for (const char cell : cells)
        board.cells.push_back(cell == 'v' ? BoardRules::Cell{None, NodeState::RV}
                                          : BoardRules::Cell{ItemLevel(cell - '0')});
    return board;
}

TEST_F(MiniGameRulesTest, GroupsShareEdgesAndDoNotWrapAround) {
    EXPECT_TRUE(Board(3, "110000000").WouldCauseMerge(2, Level1));
    // Cells 0 and 2 touch cell 4 only at its corners, and corners do not connect.
    EXPECT_FALSE(Board(3, "101000000").WouldCauseMerge(4, Level1));
    // Cell 3 follows cell 2 in the list but starts the next row, so they are not neighbours.
    EXPECT_FALSE(Board(3, "000110000").WouldCauseMerge(2, Level1));
    // The group begins with the cell itself, then lists those above, to the right and to the left;
    // the 2 below does not belong.
    EXPECT_EQ(Board(3, "010111020").GetConnectedSameLevel(4, Level1), (engine::List<int>{4, 1, 5, 3}));
    // A locked tile is no free cell, so this board is full.
    EXPECT_TRUE(Board(2, "12v3").IsGameOver());
    EXPECT_FALSE(Board(2, "10v3").IsGameOver());
}

TEST_F(MiniGameRulesTest, TheFourthLevelIsDrawnOnlyWhileItIsTheHighest) {
    const auto shares = [](ItemLevel unlocked) {
        std::vector<int> counts(4);
        // Rolls run from 0 to 99, so each count is a percentage.
        for (int roll = 0; roll < 100; ++roll) ++counts[NumberOf(BoardRules::LevelForRoll(roll, unlocked)) - 1];
        return counts;
    };
    EXPECT_EQ(shares(Level4), (std::vector{60, 25, 10, 5}));
    EXPECT_EQ(shares(Level6), (std::vector{65, 25, 10, 0}));
}

TEST_F(MiniGameRulesTest, OneAdditionEarnsOneStar) {
    ScoreKeeper scores("Test", Level3);
    for (const auto [points, stars] :
         {std::pair{499, 0}, {601, 1}, {0, 2}, {649, 2}, {1, 3}, {750, 4}, {999, 4}, {1, 5}}) {
        scores.AddScore(points);
        EXPECT_EQ(scores.Joker(), stars) << scores.Score();
    }
    EXPECT_FALSE(scores.CheckAndUseJoker(6));
    // The ScoreKeeper's name is the end of the key, and the points above add up to 3500.
    EXPECT_EQ(engine::Prefs::GetInt("HighScoreTest"), 3500);
}

TEST_F(MiniGameRulesTest, ADamagedSavedGameIsNone) {
    const std::string sound =
        R"({"gridItems":[[1,0,2],[0,0,1],[3,0,0]],"spawnerItems":[1,1,2],"rvNodeStatesList":[0,2],)"
        R"("unlockedItemLevel":3,"rvNodeCounter":1,"score":240,"joker":0,"startPointer":0})";
    // A save must come back as the same text, so the cases below fail for their damage and not for
    // the format.
    EXPECT_EQ(GameDataClass::FromJson(sound)->ToJson(), sound);
    // Each case breaks one thing: the syntax, the length of the queue, an empty item in it, a
    // level out of range, a negative score or a missing field.
    for (const auto [from, to] : {std::pair{"}", ""},
                                  {"[1,1,2]", "[1,1]"},
                                  {"[1,1,2]", "[0,1,2]"},
                                  {"[3,0,0]", "[9,0,0]"},
                                  {"240", "-1"},
                                  {"joker", "poker"}}) {
        EXPECT_FALSE(GameDataClass::FromJson(engine::Replace(sound, from, to))) << to;
    }
}

TEST_F(MiniGameRulesTest, RanksFollowTheBands) {
    // One band: 200 to 600 points lead from rank 500 up to rank 100. 400 points are halfway and
    // give 300; scores outside the band take the rank of the nearer end.
    const Ranking ranking{._scoreCategoryList = {{100, 500, 200, 600}}};
    for (const auto [score, rank] : {std::pair{0, 500}, {200, 500}, {400, 300}, {900, 100}})
        EXPECT_EQ(ranking.GetRankFormRange(score), rank);
}

}  // namespace
}  // namespace Pendrel::GridMerge
