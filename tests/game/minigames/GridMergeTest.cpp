#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/EntryTimer.h"
#include "game/minigames/gridmerge/OpsGameManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace Pendrel::GridMerge {
namespace {

using namespace engine;

class GridMergeTest : public MiniGameTest {
protected:
    GridMergeTest() { Prefs::SetString("Tutorial", ""); }

    static MergeGrid& Grid() { return *Game().GetNode()->FindInChildren<MergeGrid>(); }
    static Vec2 PlaceOf(int cell) { return Camera::Main()->WorldToCanvas(Grid().Nodes()[cell]->GetSpawnPoint()); }

    // One digit for each cell. The corners are locked video tiles.
    static void SaveBoard(std::string_view cells, int score, ItemLevel unlocked = ItemLevel::Level3) {
        GameDataClass data{.spawnerItems = {ItemLevel::Level1, ItemLevel::Level2, ItemLevel::Level3},
                           .rvNodeStatesList = List<NodeState>(4, NodeState::RV),
                           .unlockedItemLevel = unlocked,
                           .score = score};
        data.gridItems.resize(5);
        for (int i = 0; i < 25; ++i) data.gridItems[i / 5].push_back(ItemLevel(cells[i] - '0'));
        Prefs::SetString("GameData", data.ToJson());
    }
    void Continue() {
        Press("MiniGame");
        Press("Menu/Buttons/Load");
        WaitForPlay();
    }
    void Place(int cell) {
        WaitUntil([] { return Grid().CanSelect(); });
        TapAt(PlaceOf(cell));
    }
    void PlayToTheEnd() {
        while (!IsOpen("NoSpace")) {
            Wait(0.3);
            if (CanUse("Chest/Collect")) Tap("Chest/Collect");
            if (Game().State() != GameState::Resume || !Grid().CanSelect()) continue;
            const auto cells = Grid().Rules().cells;
            Place(static_cast<int>(std::ranges::find_if(cells, &BoardRules::Cell::IsFree) - cells.begin()));
        }
    }
    std::string TextOf(std::string_view label) { return FindNode(label)->Get<Label>()->Text(); }

    static constexpr char kAlmostFull[] =
        "02320"
        "23232"
        "32023"
        "23232"
        "02320";
};

TEST_F(GridMergeTest, TheCountdownRunsOnceAndEndsWithTheHand) {
    Prefs::SetFloat("LiveOpsTimer", 600);
    WaitUntil([] { return Prefs::GetFloat("LiveOpsTimer") < 600; });
    EXPECT_EQ(TextOf("MiniGame/Time/Text"), "09:59");
    Wait(10.5);
    EXPECT_EQ(Prefs::GetFloat("LiveOpsTimer"), 589);

    Prefs::SetFloat("LiveOpsTimer", 12);
    Restart();
    WaitFor("Controls/Store");
    EXPECT_FALSE(CanUse("MiniGame"));
    // As in a first run: a returning player is spared the introduction.
    Prefs::SetInt("LiveOpsTutorialLevel", 0);
    Wait(13);
    EXPECT_TRUE(game::TutorialManager::Instance()->g_HandObj->ActiveInHierarchy());
    EXPECT_FALSE(CanUse("Controls/Store"));

    Press("MiniGame");
    Press("Menu/Back");
    Wait(59);
    EXPECT_TRUE(CanUse("Controls/Store") && CanUse("MiniGame"));
    EXPECT_FALSE(FindNode("MiniGame")->Child("Dot")->Active());
    Wait(2);
    EXPECT_TRUE(FindNode("MiniGame")->Child("Dot")->Active());
}

TEST_F(GridMergeTest, ADamagedCountdownStartsAfresh) {
    Start();
    for (const float damaged : {std::numeric_limits<float>::infinity(), 1e12f}) {
        Prefs::SetFloat("LiveOpsTimer", damaged);
        Restart();
        WaitUntil([] { return Prefs::GetFloat("LiveOpsTimer") < 600; });
        EXPECT_EQ(TextOf("MiniGame/Time/Text"), "09:59");
    }
}

TEST_F(GridMergeTest, ItIsTaughtAndThenPlayedToThePayoutTwice) {
    Prefs::DeleteKey("Tutorial");
    Press("MiniGame");
    StartNewGame();
    Place(6);
    EXPECT_EQ(Score(), 0);
    Place(12);
    WaitUntil([] { return Grid().CanSelect(); });
    Drag({{360, 280}, {400, 500}, PlaceOf(13)});
    WaitUntil([] { return Score() == 90; });
    EXPECT_TRUE(Prefs::HasKey("Tutorial"));
    PlayToTheEnd();
    Collect();

    Press("MiniGame");
    StartNewGame();
    PlayToTheEnd();
    Collect();
}

TEST_F(GridMergeTest, AComboMultipliesAndTheGameSurvivesARestart) {
    SaveBoard(
        "00000"
        "00000"
        "11022"
        "00000"
        "00000",
        550);
    Continue();
    TapAt(PlaceOf(0));
    FinishVideo();
    Place(12);
    WaitUntil([] { return Floats("40x2"); });
    EXPECT_EQ(Score(), 550 + 10 + 20 + 80);
    EXPECT_EQ(game::Gems::Balance(), 1);
    Press("Chest/Collect");
    const std::string saved = Prefs::GetString("GameData");
    EXPECT_TRUE(saved.starts_with(R"({"gridItems":[[0,0,0,0,0],[0,0,0,0,0],[0,0,3,0,0],)")) << saved;

    Restart();
    Continue();
    EXPECT_EQ(Prefs::GetString("GameData"), saved);
    EXPECT_EQ(Game().Scores().Joker(), 1);
    EXPECT_TRUE(Shows("60/1400"));
    Press("Joker1");
    WaitForPlay();
    Place(0);
    EXPECT_EQ(Score(), 670);
    EXPECT_EQ(Game().Scores().Joker(), 0);
    EXPECT_EQ(game::Gems::Balance(), 1);
}

TEST_F(GridMergeTest, AFullBoardLeadsOverTheRankBoardToThePayout) {
    SaveBoard(kAlmostFull, 25);
    Prefs::SetInt("PremiumCurrency", 5);
    Continue();
    Place(12);
    WaitUntil([&] { return IsOpen("NoSpace"); });
    EXPECT_FALSE(Prefs::HasKey("GameData"));
    WaitFor("RankBoard/Continue");
    EXPECT_EQ(RankBoard()->Rows().back(), RankBoard()->Player());
    EXPECT_TRUE(Shows("You"));

    Wait(0.4);
    game::ActiveEconomy().Production = 2;
    Tap("RankBoard/Continue");
    EXPECT_EQ(TextOf("Payout/Panel/Energy/Amount"), "7");
    EXPECT_EQ(TextOf("Offers/Video/Face/Detail"), "35");
    Wait(0.4);
    const float before = game::ActiveEconomy().Energy;
    Tap("Payout/Panel/Offers/Gems");
    EXPECT_NEAR(game::ActiveEconomy().Energy - before, 70, 2);
    EXPECT_EQ(game::Gems::Balance(), 0);

    Press("MiniGame");
    Wait(0.4);
    EXPECT_FALSE(CanUse("Menu/Buttons/Load"));
    Press("Menu/Buttons/Start");
    Wait(0.4);
    EXPECT_FALSE(CanUse("RankMenu/Panel/Load"));
}

TEST_F(GridMergeTest, AChestThatAPopupInterruptsCanStillBeClosed) {
    SaveBoard(
        "00000"
        "03300"
        "11022"
        "00000"
        "00000",
        585);
    Continue();
    Place(12);
    WaitUntil([&] { return IsOpen("NewItem"); });
    Wait(0.5);
    EXPECT_TRUE(Shows("Mars Unlocked!"));
    Press("Chest/Collect");
    WaitForPlay();
}

TEST_F(GridMergeTest, TheLiveBoardUnfoldsInOrderWhenARivalIsOvertaken) {
    SaveBoard(kAlmostFull, 0);
    Continue();
    Wait(2.5);
    const auto list = FindNode("Game/LiveBoard")->FindInChildren<RankList>();
    EXPECT_EQ(list->Rows().IndexOf(list->Player()), 7);

    Game().Scores().AddScore(400);
    Wait(3);
    const auto rows = list->Rows();
    EXPECT_EQ(FindNode("Game/LiveBoard")->Child("View")->LocalScale().y, 1);
    EXPECT_EQ(rows[2], list->Player());
    for (int i = 1; i < rows.Count(); ++i) {
        EXPECT_EQ(rows[i]->Rank, rows[i - 1]->Rank + 1);
        EXPECT_LE(rows[i]->Score, rows[i - 1]->Score);
    }
    Wait(3);
    EXPECT_EQ(FindNode("Game/LiveBoard")->Child("View")->LocalScale().y, 0);
}

TEST_F(GridMergeTest, RestartingInTheMiddleOfATurnKeepsTheSavedGame) {
    SaveBoard(
        "00000"
        "00000"
        "11022"
        "00000"
        "00000",
        0);
    Continue();
    Place(12);
    Wait(0.35);
    Tap("Game/Restart");
    Press("Menu/Buttons/Load");
    WaitForPlay();
    Place(1);
    EXPECT_EQ(Grid().Nodes()[1]->Item()->Level(), ItemLevel::Level2);
}

}  // namespace
}  // namespace Pendrel::GridMerge
