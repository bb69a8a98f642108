#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/common/rewards/ChestTrack.h"
#include "game/minigames/planetmerge/GameManger_PM.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace Pendrel::PlanetMerge {
namespace {

using namespace engine;
using enum ItemLevel;

class PlanetMergeTest : public MiniGameTest {
protected:
    PlanetMergeTest() {
        Prefs::SetInt(game::kActiveWorldKey, game::IndexOf(game::World::Earth2));
        game::Economy(game::World::Earth2).Unlock();
        Prefs::SetString("TutorialPlanetMerge", "");
    }

    static ItemDropController& Jar() { return *Game().GetNode()->FindInChildren<ItemDropController>(); }
    static List<Ref<DropItem>> Loose() {
        auto items = Jar().GetNode()->FindAllInChildren<DropItem>();
        std::erase_if(items, [](const auto& item) { return !item->IsActive; });
        return items;
    }
    // A body that stays above the line.
    static void Overflow() { Jar().Release(Level4, {3, 9, 0})->GetNode()->Get<Rigidbody2D>()->gravityScale = 0; }

    void Play() {
        Press("MiniGame2");
        StartNewGame();
        WaitForPlay();
    }
    // Also watches the physics: nothing leaves the jar or shoots off.
    void PlayToTheEnd() {
        for (int drops = 0; !IsOpen("NoSpace"); ++drops) {
            ASSERT_LT(drops, 2000);
            if (CanUse("Chest/Collect")) Tap("Chest/Collect");
            const float aim = Random::Range(40.f, 680.f) - 80 * FindNode("Jar")->Child("Claw")->Position().x;
            Drag({{360, 600}, {std::clamp(aim, 10.f, 710.f), 600}});
            for (int frame = 0; frame < 40; ++frame, Step()) {
                for (const auto& item : Loose()) {
                    const Vec3 place = item->GetNode()->Position();
                    ASSERT_TRUE(std::abs(place.x) < 3.8f && place.y > 0 && place.y < 13) << place.x << ", " << place.y;
                    ASSERT_LT(item->GetNode()->Get<Rigidbody2D>()->velocity.y, 14);
                }
            }
        }
    }
};

TEST_F(PlanetMergeTest, ItIsTaughtAndThenPlayedToThePayoutTwice) {
    Prefs::DeleteKey("TutorialPlanetMerge");
    Play();
    for (int drop = 0; drop < 2; ++drop) {
        Drag({{360, 700}, {600, 700}});
        Wait(1.5);
    }
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(Prefs::HasKey("TutorialPlanetMerge"));
    Drag({{360, 700}, {520, 700}});
    EXPECT_NEAR(FindNode("Jar")->Child("Claw")->Position().x, 2, 0.1);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    Collect();

    Play();
    EXPECT_TRUE(Shows("0/500"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    Collect();
}

TEST_F(PlanetMergeTest, TwinsThatTouchYieldOneOfTheNextLevel) {
    Play();
    for (const auto [level, result] : {std::pair{Level2, Level3}, {Level11, Level11}}) {
        Jar().ClearContainer();
        Jar().Release(level, {0, 2, 0});
        Jar().Release(level, {0, 5, 0});
        Wait(2);
        ASSERT_EQ(Loose().Count(), 1);
        EXPECT_EQ(Loose()[0]->itemId, result);
    }
}

TEST_F(PlanetMergeTest, AChainMultiplies) {
    Play();
    for (const float x : {-2.5f, 0.f, 2.5f}) {
        Jar().Release(Level3, {x, 1, 0});
        Jar().Release(Level3, {x, 1.2f, 0});
        Wait(0.2);
    }
    EXPECT_TRUE(Floats("30x3"));
    EXPECT_EQ(Score(), 60);
}

TEST_F(PlanetMergeTest, TheItemInTheClawNeitherMergesNorDoubles) {
    Play();
    Jar().Release(Jar().NowFruit.itemId, {0.05f, 9.3f, 0});
    Wait(0.3);
    EXPECT_EQ(Score(), 0);

    Loose()[0]->GetNode()->Destroy();
    TapAt({360, 600});
    Game().ChangeBlock(Level5, 0);
    Wait(0.55);
    EXPECT_EQ(Jar().GetNode()->FindAllInChildren<DropItem>().Count(), 2);
    EXPECT_EQ(FindNode("Jar")->Child("Claw")->FindInChildren<DropItem>()->itemId, Level5);
}

TEST_F(PlanetMergeTest, AGameOverDuringAPopupStillPays) {
    Prefs::SetInt("HighScorePlanetMerge", 1000);
    Play();
    Overflow();
    Wait(1.5);
    Jar().MergeItem({0, 2, 0}, Level5);
    EXPECT_TRUE(IsOpen("NewItem"));
    Wait(10);
    EXPECT_TRUE(IsOpen("Payout"));
    Press("Payout/Panel/Offers/Gems");
    EXPECT_TRUE(IsOpen("Payout"));
}

TEST_F(PlanetMergeTest, StagesGrowWithoutEnd) {
    Play();
    Game().Chests()._rewards.resize(1);
    for (const auto [score, gems] :
         {std::pair{499, 0}, {500, 1}, {5999, 1}, {6000, 6}, {16499, 6}, {16500, 11}, {16501, 11}}) {
        Game().Scores().AddScore(score - Score());
        EXPECT_EQ(game::Gems::Balance(), gems) << score;
    }
}

TEST_F(PlanetMergeTest, TheRankBoardEndsInOrder) {
    Play();
    RankBoard()->ranking._scoreCategoryList = {{1, 3, 5000, 6000}, {5, 10, 600, 5000}, {11, 50, 0, 600}};
    Game().Scores().AddScore(600);
    Overflow();
    WaitFor("RankBoard/Continue");
    const auto rows = RankBoard()->Rows();
    ASSERT_EQ(rows.Count(), 13);
    EXPECT_EQ(rows[3], RankBoard()->Player());
    for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows[i]->Rank, 7 + i);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), [](const auto& row) { return row->Score; }));
}

}  // namespace
}  // namespace Pendrel::PlanetMerge
