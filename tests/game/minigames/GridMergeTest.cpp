/*
 * Plays the grid mini-game through its buttons, taps and drags, from the countdown on the world
 * screen to the payout, and reads the outcome from labels, preferences and the live game objects.
 * Many tests write a save under GameData, load it from the menu with Continue, put an item down
 * with Place and compare score, stars, gems or energy. The save starts its queue with Level1, so
 * the result of a move on a known board can be worked out beforehand. It must be written before
 * the load button is pressed.
 */
#include "desktop/ads/PlaceholderAd.h"
#include "engine/os/ScreenSafeArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/live/ads/RealAdsManager.h"
#include "game/minigames/common/EntryTimer.h"
#include "game/minigames/common/panels/Menus.h"
#include "game/minigames/common/rewards/ChestTrack.h"
#include "game/minigames/gridmerge/OpsGameManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace Pendrel::GridMerge {
namespace {

using namespace engine;

class GridMergeTest : public MiniGameTest {
protected:
    // The tutorial counts as done once this key exists, so a test that wants to be taught deletes
    // it again.
    GridMergeTest() { Prefs::SetString("Tutorial", ""); }

    // Dereferences the running game, so it may be called only while the mini-game is open.
    static MergeGrid& Grid() { return *Game().GetNode()->FindInChildren<MergeGrid>(); }
    // The front of the spawner's list is what the next placement puts down.
    static ItemLevel Next() { return Game().GetNode()->FindInChildren<ItemSpawner>()->GetItems().at(0); }
    static long Items() {
        return std::ranges::count_if(Grid().Rules().cells,
                                     [](const auto& cell) { return cell.level != ItemLevel::None; });
    }
    static std::string Placement() { return game::RealAdsManager::Instance()->VideoPlacement; }
    // Taps and drags are given in canvas coordinates, so the cell's spawn point is converted from
    // world space.
    static Vec2 PlaceOf(int cell) { return Camera::Main()->WorldToCanvas(Grid().Nodes()[cell]->GetSpawnPoint()); }

    // One digit for each cell. The corners are locked video tiles.
    static void SaveBoard(std::string_view cells, int score, ItemLevel unlocked = ItemLevel::Level3) {
        // The queue is Level1, Level2, Level3, so the first placement after loading is a Level1
        // and the second a Level2, unless a joker swaps it.
        GameDataClass data{.spawnerItems = {ItemLevel::Level1, ItemLevel::Level2, ItemLevel::Level3},
                           .rvNodeStatesList = List<NodeState>(4, NodeState::RV),
                           .unlockedItemLevel = unlocked,
                           .score = score};
        data.gridItems.resize(5);
        // Cells run row by row: cell 13 goes to row 2, column 3. The text must hold at least 25
        // digits.
        for (int i = 0; i < 25; ++i) data.gridItems[i / 5].push_back(ItemLevel(cells[i] - '0'));
        Prefs::SetString("GameData", data.ToJson());
    }
    void Continue() {
        Press("MiniGame");
        Press("Menu/Buttons/Load");
        WaitForPlay();
    }
    void Place(int cell) {
        // The grid refuses input while a turn is still playing out, and a tap made then would be
        // lost.
        WaitUntil([] { return Grid().CanSelect(); });
        TapAt(PlaceOf(cell));
    }
    // Puts each item on the first free cell, in index order, until the board is full. An opened
    // chest pauses the game, so it is closed on the way; otherwise the loop would go on waiting
    // for play to resume.
    void PlayToTheEnd() {
        while (!IsOpen("NoSpace")) {
            Wait(0.3);
            if (CanUse("Chest/Collect")) Tap("Chest/Collect");
            if (Game().State() != GameState::Resume || !Grid().CanSelect()) continue;
            // One local list serves both the search and begin(), so the difference of the two
            // iterators is the cell's index.
            const auto cells = Grid().Rules().cells;
            Place(static_cast<int>(std::ranges::find_if(cells, &BoardRules::Cell::IsFree) - cells.begin()));
        }
    }
    std::string TextOf(std::string_view label) { return FindNode(label)->Get<Label>()->Text(); }

    // Cell 12 is the one free cell, since the corners are locked. Twos and threes alternate, so no
    // two neighbours match: a Level1 put in the middle touches four twos, merges with nothing and
    // ends the game in a single move.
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
    // The clock has just ticked to 599; ten more whole seconds bring it to 589, and the extra half
    // second keeps the check away from a tick.
    Wait(10.5);
    EXPECT_EQ(Prefs::GetFloat("LiveOpsTimer"), 589);

    // The new value is written before the restart, which has to pick it up from the preferences.
    Prefs::SetFloat("LiveOpsTimer", 12);
    Restart();
    WaitFor("Controls/Store");
    EXPECT_FALSE(CanUse("MiniGame"));
    // As in a first run: a returning player is spared the introduction.
    Prefs::SetInt("LiveOpsTutorialLevel", 0);
    Wait(13);
    EXPECT_TRUE(game::TutorialManager::Instance()->g_HandObj->ActiveInHierarchy());
    // While the hand points at the mini-game, the store button is locked; it is usable again after
    // the visit.
    EXPECT_FALSE(CanUse("Controls/Store"));

    Press("MiniGame");
    Press("Menu/Back");
    // The dot returns a minute after the visit, so it is checked one second before and one second
    // after that moment.
    Wait(59);
    EXPECT_TRUE(CanUse("Controls/Store") && CanUse("MiniGame"));
    EXPECT_FALSE(FindNode("MiniGame")->Child("Dot")->Active());
    Wait(2);
    EXPECT_TRUE(FindNode("MiniGame")->Child("Dot")->Active());
}

TEST_F(GridMergeTest, ADamagedCountdownStartsAfresh) {
    Start();
    // Neither infinity nor a huge finite number is a usable remaining time. Both must be replaced
    // by the full 600 seconds, which the first tick turns into 09:59.
    for (const float damaged : {std::numeric_limits<float>::infinity(), 1e12f}) {
        Prefs::SetFloat("LiveOpsTimer", damaged);
        Restart();
        WaitUntil([] { return Prefs::GetFloat("LiveOpsTimer") < 600; });
        EXPECT_EQ(TextOf("MiniGame/Time/Text"), "09:59");
    }
}

TEST_F(GridMergeTest, ItIsTaughtAndThenPlayedToThePayoutTwice) {
    // Takes back what the fixture's constructor stored, so that this first game is taught.
    Prefs::DeleteKey("Tutorial");
    Press("MiniGame");
    StartNewGame();
    Place(6);
    EXPECT_EQ(Score(), 0);
    Place(12);
    WaitUntil([] { return Grid().CanSelect(); });
    // The taught game must also accept an item that is dragged to its cell along a bent path
    // instead of a tap on the cell.
    Drag({{360, 280}, {400, 500}, PlaceOf(13)});
    WaitUntil([] { return Score() == 90; });
    EXPECT_TRUE(Prefs::HasKey("Tutorial"));
    PlayToTheEnd();
    Collect();

    // The second round shows that a finished game leaves nothing behind that blocks a new one, now
    // without the tutorial.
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
    // Cell 0 is a locked corner; the watched video opens it, which the placement there after the
    // restart relies on.
    TapAt(PlaceOf(0));
    FinishVideo();
    // The Level1 joins the two ones on its left and becomes a Level2, which joins the two twos on
    // its right and becomes a Level3. The second merge of the turn counts double: 40x2 gives 80,
    // and the score ends at 660.
    Place(12);
    WaitUntil([] { return Floats("40x2"); });
    EXPECT_EQ(Score(), 550 + 10 + 20 + 80);
    EXPECT_EQ(game::Gems::Balance(), 1);
    Press("Chest/Collect");
    // The save is taken after the chest is closed. Row 2 holds just the Level3 in its middle, so
    // the text also proves that the merged cells were emptied.
    const std::string saved = Prefs::GetString("GameData");
    EXPECT_TRUE(saved.starts_with(R"({"gridItems":[[0,0,0,0,0],[0,0,0,0,0],[0,0,3,0,0],)")) << saved;

    Restart();
    Continue();
    // Loading must not change the save, or each restart would alter the game a little.
    EXPECT_EQ(Prefs::GetString("GameData"), saved);
    EXPECT_EQ(Game().Scores().Joker(), 1);
    // 660 points show as 60, so the bar counts from 600 here.
    EXPECT_TRUE(Shows("60/1400"));
    Press("Joker1");
    WaitForPlay();
    Place(0);
    // Cell 0 has no occupied neighbour, so its 10 points come without a merge.
    EXPECT_EQ(Score(), 670);
    EXPECT_EQ(Game().Scores().Joker(), 0);
    // The gem count is unchanged, so the chest that was paid before the restart is not paid again.
    EXPECT_EQ(game::Gems::Balance(), 1);
}

TEST_F(GridMergeTest, AFullBoardLeadsOverTheRankBoardToThePayout) {
    SaveBoard(kAlmostFull, 25);
    Prefs::SetInt("PremiumCurrency", 5);
    Continue();
    Place(12);
    WaitUntil([&] { return IsOpen("NoSpace"); });
    // The save is gone as soon as the game is over, so a finished board cannot be loaded again.
    EXPECT_FALSE(Prefs::HasKey("GameData"));
    WaitFor("RankBoard/Continue");
    // With 35 points the player comes last on the rank board.
    EXPECT_EQ(RankBoard()->Rows().back(), RankBoard()->Player());
    EXPECT_TRUE(Shows("You"));

    Wait(0.4);
    game::ActiveEconomy().Production = 2;
    Tap("RankBoard/Continue");
    // The score is 25 + 10 = 35, and the free payout is production times score over ten: 2 x 35 /
    // 10 = 7. The video pays five times that, 35, and the gems ten times, 70, for the five gems
    // the player owns.
    EXPECT_EQ(TextOf("Payout/Panel/Energy/Amount"), "7");
    EXPECT_EQ(TextOf("Offers/Video/Face/Energy/Amount"), "35");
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

TEST_F(GridMergeTest, AnAlmostFullSavedBoardIsBackInAMoment) {
    SaveBoard(kAlmostFull, 25);
    Press("MiniGame");
    Press("Menu/Buttons/Load");
    // The limit of two seconds is the point of this test: a loaded board must not take long to
    // fill.
    WaitUntil([] { return Grid().CanSelect() && Game().State() == GameState::Resume; }, 2);
    // 25 cells less four locked corners and the free middle.
    EXPECT_EQ(Items(), 20);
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
    // The chain runs on: ones make a Level2, twos make a Level3, and that joins the two threes at
    // cells 6 and 7 into a Level4, one above the highest unlocked level. The score passes 600 in
    // the same turn, so the chest and the popup for the new item compete.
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
    // Without points the player holds the last of the eight places.
    EXPECT_EQ(list->Rows().IndexOf(list->Player()), 7);

    Game().Scores().AddScore(400);
    Wait(3);
    const auto rows = list->Rows();
    // The view is unfolded while the new order is checked, and three seconds later it has folded
    // itself up again.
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
    // Stops while the merge is still playing. Tap is used next because Press would first wait
    // another 0.4 seconds.
    Wait(0.35);
    Tap("Game/Restart");
    Press("Menu/Buttons/Load");
    WaitForPlay();
    Place(1);
    // A Level2 comes out, the second item of the queue, so the save already counts the interrupted
    // turn and its Level1 as spent.
    EXPECT_EQ(Grid().Nodes()[1]->Item()->Level(), ItemLevel::Level2);
}

TEST_F(GridMergeTest, AJokerShortOfStarsAsksForAVideoThatAloneSwapsTheNextItem) {
    SaveBoard(kAlmostFull, 0);
    Continue();
    // What each button shows, from the first: stars, a video or a lock.
    const auto faces = [this] {
        std::string shown;
        for (const char* joker : {"Joker1", "Joker2", "Joker3", "Joker4"}) {
            const Ref<Node> button = FindNode(joker);
            shown += button->Child("Lock")->Active()    ? 'L'
                     : button->Child("Video")->Active() ? 'V'
                     : button->Child("Stars")->Active() ? 'S'
                                                        : '?';
        }
        return shown;
    };
    // Without stars the first three jokers ask for a video. The fourth stays locked until Level4
    // is unlocked.
    EXPECT_EQ(faces(), "VVVL");
    EXPECT_FALSE(FindNode("Joker4")->Get<Button>()->interactable);
    const auto placed = Items();

    Tap("Joker4");
    // A locked joker must not open an ad, and a few frames give a wrong one time to appear.
    Step(3);
    EXPECT_FALSE(desktop::PlaceholderAd::Current());
    Tap("Joker3");
    AbandonVideo();
    // An abandoned video leaves the front of the queue as it was.
    EXPECT_EQ(Next(), ItemLevel::Level1);
    Tap("Joker3");
    EXPECT_EQ(Placement(), "liveops:unlock_planet_Level3");
    FinishVideo();
    WaitForPlay();
    EXPECT_EQ(Next(), ItemLevel::Level3);
    EXPECT_EQ(Game().Scores().Joker(), 0);
    EXPECT_EQ(Items(), placed) << "a press on a joker or on the ad has reached the board";

    Game().Scores().AddScore(500);
    // 500 points earn one star, which is enough for the first two jokers but not for the third.
    EXPECT_EQ(faces(), "SSVL");
    OpsGameManager::Instance()->UnlockNewItem(ItemLevel::Level4);
    EXPECT_EQ(faces(), "SSVV");
    EXPECT_TRUE(FindNode("Joker4")->Get<Button>()->interactable);
}

TEST_F(GridMergeTest, TheVideoPaysFiveTimesTheFreeAmountOnlyWhenWatched) {
    SaveBoard(kAlmostFull, 25);
    // A best above the 35 points of this game, so the payout opens without the rank board before
    // it.
    Prefs::SetInt("HighScore", 1000);
    Continue();
    game::ActiveEconomy().Production = 2;
    Place(12);
    WaitFor("Payout/Panel/Offers/Video");
    Wait(0.4);
    const float before = game::ActiveEconomy().Energy;

    Tap("Payout/Panel/Offers/Video");
    AbandonVideo();
    EXPECT_TRUE(IsOpen("Payout"));
    EXPECT_EQ(game::ActiveEconomy().Energy, before);

    Tap("Payout/Panel/Offers/Video");
    EXPECT_EQ(Placement(), "liveops:rv_energy");
    FinishVideo();
    // Five times the free amount: 2 x 35 / 10 = 7, and 7 x 5 = 35.
    EXPECT_NEAR(game::ActiveEconomy().Energy - before, 35, 0.01);
    Step(2);
    EXPECT_FALSE(MiniGame::Instance());
    EXPECT_TRUE(CanUse("MiniGame"));
}

// Staying and leaving keep the board; the video ends the game and pays as a video at its end would.
TEST_F(GridMergeTest, TheLeaveWarningStaysLeavesOrEndsTheGameForAVideo) {
    SaveBoard(kAlmostFull, 0);
    Continue();
    Press("Game/Back");
    // With no points there is nothing to pay, so the offer to finish for a video is not within
    // reach.
    EXPECT_FALSE(CanReach("Warning/Panel/Finish"));
    Press("Warning/Panel/No");
    WaitForPlay();
    EXPECT_FALSE(IsOpen("Warning"));
    Press("Game/Back");
    Press("Warning/Panel/Yes");
    Step(2);
    EXPECT_FALSE(MiniGame::Instance());
    EXPECT_TRUE(Prefs::HasKey("GameData"));

    SaveBoard(kAlmostFull, 40);
    Continue();
    game::ActiveEconomy().Production = 2;
    Press("Game/Back");
    // 2 x 40 / 10 = 8, times five for the video.
    EXPECT_EQ(TextOf("Warning/Panel/Finish/Face/Energy/Amount"), "40");
    Press("Warning/Panel/Finish");
    AbandonVideo();
    // Abandoning the video returns to the warning with its offer intact, and the game goes on.
    EXPECT_TRUE(CanUse("Warning/Panel/Finish"));
    Tap("Warning/Panel/Finish");
    EXPECT_EQ(Placement(), "liveops:back_rv_clicked");
    const float before = game::ActiveEconomy().Energy;
    FinishVideo();
    EXPECT_NEAR(game::ActiveEconomy().Energy - before, 40, 0.01);
    EXPECT_FALSE(Prefs::HasKey("GameData"));
    Step(2);
    EXPECT_FALSE(MiniGame::Instance());
    Press("MiniGame");
    Wait(0.4);
    EXPECT_FALSE(CanUse("Menu/Buttons/Load"));
}

TEST_F(GridMergeTest, TheMenuCountsAPartDayAsAWholeOne) {
    Press("MiniGame");
    WaitFor("Menu/Buttons/Start");
    // The days are rounded up with a minimum of one: 1.01 gives 2, while 0 still gives 1. The
    // panel is opened again for each value so that it builds its text afresh.
    for (const auto& [days, text] :
         {std::pair{0.0, "1 day left"}, {1.0, "1 day left"}, {1.01, "2 days left"}, {2.5, "3 days left"}}) {
        OpsTimeManager::Instance()->NoOfDays = days;
        Game().Panels().Open<MenuPanel>();
        EXPECT_EQ(TextOf("Days/Caption/Text"), text) << days;
    }
}

TEST_F(GridMergeTest, ThePanelsKeepClearOfANotch) {
    const Rect safe{{0, 40}, {720, 1180}};
    ScreenSafeArea::Set(safe);
    Press("MiniGame");
    WaitFor("Menu/Buttons/Start");
    EXPECT_EQ(RectTransform::CanvasRectOf(*FindNode("Panels")), safe);
}

TEST_F(GridMergeTest, AWatchedVideoPaysAChestOnceMore) {
    SaveBoard(kAlmostFull, 0);
    Continue();
    const int before = game::Gems::Balance();
    // Adding exactly the required score reaches the chest, and its gems are granted at once,
    // before any button is pressed.
    Game().Scores().AddScore(Game().Chests().GetActiveReward()->requiredScore);
    const int granted = game::Gems::Balance() - before;
    ASSERT_GT(granted, 0);
    Press("Chest/Double");
    AbandonVideo();
    EXPECT_TRUE(CanUse("Chest/Double"));
    // Abandoning the video costs nothing: the first grant stays, and the doubling can be tried
    // again.
    EXPECT_EQ(game::Gems::Balance(), before + granted);

    Tap("Chest/Double");
    FinishVideo();
    EXPECT_EQ(game::Gems::Balance(), before + 2 * granted);
    // The doubled chest closes itself, so there is nothing left to collect and play resumes.
    EXPECT_FALSE(CanReach("Chest/Collect"));
    WaitForPlay();
}

}  // namespace
}  // namespace Pendrel::GridMerge
