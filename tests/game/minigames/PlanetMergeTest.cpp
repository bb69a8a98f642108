/*
 * Plays the mini-game in which bodies fall from a claw into a jar and two of the same level merge
 * into the next. Tests open it with Begin, then either steer the claw by dragging or put bodies
 * straight into the jar with Release and MergeItem, which makes the physics predictable. Results
 * are read as sorted lists of levels, split into what lies loose and what the claw still holds.
 * Physics and popups need time, so the waits between the steps are part of each scenario.
 */
#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/common/leaderboards/RankList.h"
#include "game/minigames/common/rewards/ChestTrack.h"
#include "game/minigames/planetmerge/GameManger_PM.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/state/Gems.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace {

using namespace engine;
using namespace Pendrel;
using namespace Pendrel::PlanetMerge;
using enum ItemLevel;
using Levels = std::vector<ItemLevel>;

// A point inside the jar, written as a tap target; tapping it drops the item that the claw holds.
constexpr char kPlayArea[] = "360,600";

class PlanetMergeTest : public MiniGameTest {
protected:
    PlanetMergeTest() {
        Prefs::SetInt("IsEarth2Unlocked", 1);
        // The button of this game belongs to the second Earth, which has to be both unlocked and
        // active for it to be reached.
        Prefs::SetInt(game::kActiveWorldKey, game::IndexOf(game::World::Earth2));
        Prefs::SetString("TutorialPlanetMerge", "");
    }

    void Begin() {
        Press("MiniGame2");
        StartNewGame();
        // Gives the claw time to take up its first item, which Claw() and InClaw() rely on.
        Wait(0.7);
    }

    static Ref<ItemDropController> Jar() { return Scene::Find<ItemDropController>(); }

    static List<Ref<DropItem>> Bodies(bool loose) {
        auto bodies = Scene::FindAll<DropItem>();
        // IsActive is true for a body that has been let go and false for the one in the claw; the
        // others are dropped from the list.
        std::erase_if(bodies, [=](const auto& body) { return body->IsActive != loose; });
        return bodies;
    }
    static Levels LevelsOf(bool loose) {
        Levels levels;
        for (const auto& body : Bodies(loose)) levels.push_back(body->itemId);
        // The order in which the scene lists its bodies is of no interest, so expected lists are
        // written in ascending order.
        std::ranges::sort(levels);
        return levels;
    }
    static Levels Loose() { return LevelsOf(true); }
    static Levels InClaw() { return LevelsOf(false); }
    // Needs an item in the claw: right after a drop the list may be empty, so wait before calling
    // it.
    static Vec3 Claw() { return Bodies(false)[0]->GetNode()->Position(); }

    // One body on the floor, and its twin falling onto it.
    void ReleaseTwins(ItemLevel level) {
        Jar()->Release(level, {0, 2, 0});
        // The small sideways shift keeps the twin from falling exactly onto the centre of the
        // first.
        Jar()->Release(level, {0.1f, 6, 0});
    }
    // A body that stays above the line, and so ends the game two seconds from now.
    static void Overflow() { Jar()->Release(Level1, {3, 11, 0})->GetNode()->Get<Rigidbody2D>()->gravityScale = 0; }

    // One turn of a player who aims at random and closes whatever opens.
    void PlayTurn() {
        if (Game().State() == GameState::Resume) {
            // The finger lands up to 330 units to either side of the middle, so x stays between 30
            // and 690.
            Drag({{360, 600}, {360 + aim_.Range(-330.f, 330.f), 600}});
        } else if (CanReach("Chest/Collect")) {
            Tap("Chest/Collect");
        }
    }

    // A fixed seed repeats the same aims in each run, so a failure can be reproduced.
    RandomStream aim_{7};
};

TEST_F(PlanetMergeTest, TheCountdownEndsWithFiveSecondsOfTheHand) {
    Prefs::SetFloat("LiveOpsTimer2", 20);
    // The first value below 10 is 9, which the label must show as 00:09.
    WaitUntil([] { return Prefs::GetFloat("LiveOpsTimer2") < 10; });
    Prefs::SetInt("LiveOpsTutorialLevel2", 0);
    EXPECT_TRUE(Shows("00:09"));
    const Ref<Node> hand = game::TutorialManager::Instance()->g_HandObj;
    // Half a second after the end the hand is out. Five seconds later it has gone by itself,
    // without a press.
    Wait(9.5);
    EXPECT_TRUE(hand->ActiveInHierarchy());
    EXPECT_TRUE(RectTransform::CanvasRectOf(*FindNode("MiniGame2")).Contains(hand->Position()));
    Wait(5);
    EXPECT_FALSE(hand->Active());
    Tap("MiniGame2");
    EXPECT_TRUE(MiniGame::Instance());
}

TEST_F(PlanetMergeTest, TheTutorialHoldsTheClawForTwoDropsOnly) {
    Prefs::DeleteKey("TutorialPlanetMerge");
    Begin();
    for (int drop = 0; drop < 2; ++drop) {
        EXPECT_FALSE(Prefs::HasKey("TutorialPlanetMerge"));
        Drag({{360, 600}, {520, 600}});
        Wait(0.7);
        // The drag goes 160 units to the right, yet during the tutorial the claw stays in the
        // middle, so the second item falls onto the first.
        EXPECT_EQ(Claw().x, 0);
    }
    EXPECT_TRUE(Prefs::HasKey("TutorialPlanetMerge"));
    Wait(1);
    // The two taught drops have merged into one body.
    EXPECT_EQ(Loose(), Levels{Level4});

    Drag({{360, 600}, {520, 600}});
    Wait(0.7);
    // After the tutorial the same drag moves the claw: 160 canvas units are 2 world units.
    EXPECT_NEAR(Claw().x, 2, 0.01);  // as far as the finger went
    Tap("Game/Back");
    EXPECT_TRUE(CanReach("Warning/Panel/Yes"));
}

TEST_F(PlanetMergeTest, TwinsYieldExactlyOneOfTheNextLevel) {
    Begin();
    // Level11 is the highest result: two of them still become one body, but its level stays the
    // same.
    for (const auto& [level, result] : {std::pair{Level1, Level2}, {Level7, Level8}, {Level11, Level11}}) {
        // Clears the body left by the previous pair, which would otherwise turn up in the list.
        Jar()->ClearContainer();
        ReleaseTwins(level);
        Wait(1.9);
        EXPECT_EQ(Loose(), Levels{result});
    }
}

TEST_F(PlanetMergeTest, AChainMultipliesItsPointsUntilItRests) {
    Begin();
    // The pairs lie far apart, so no result can meet another. They merge 0.2 seconds after each
    // other, close enough to count as one chain.
    for (const float x : {-3.f, 0.f, 3.f}) {
        Jar()->Release(Level3, {x, 1, 0});
        Jar()->Release(Level3, {x + 0.1f, 1, 0});
        Wait(0.2);
    }
    EXPECT_EQ(Score(), 10 + 20 + 30);
    // The third merge adds 30 points in total, so unlike in the grid game the first number of this
    // label already includes the factor.
    EXPECT_TRUE(Floats("30x3"));

    Wait(0.5);
    Jar()->MergeItem({0, 5, 0}, Level3);
    // After half a second of rest the factor is back to one, and the merge adds a plain 10.
    EXPECT_EQ(Score(), 70);
}

TEST_F(PlanetMergeTest, TheItemInTheClawNeitherMergesNorIsDoubledByAJoker) {
    Begin();
    const ItemLevel held = InClaw().at(0);
    // The twin starts next to the held item, so it would merge at once if the claw's item took
    // part.
    Jar()->Release(held, Claw() + Vec3(0.2f, 0.1f, 0));
    Wait(1.5);
    EXPECT_EQ(InClaw(), Levels{held});
    EXPECT_EQ(Loose(), Levels{held});

    Tap(kPlayArea);
    // The swap comes directly after the drop. The claw must end up with one Level5, not with the
    // usual next item as well.
    Game().ChangeBlock(Level5, 0);
    Wait(0.55);
    EXPECT_EQ(InClaw(), Levels{Level5});
    // The dropped item has not yet reached its twin after 0.55 seconds, so both are still listed.
    EXPECT_EQ(Loose(), (Levels{held, held}));
}

TEST_F(PlanetMergeTest, AJokerCostsStarsOrAVideoAndLeavesThePreview) {
    Begin();
    const Sprite preview = FindNode("Previews/Now")->Get<Image>()->sprite;
    EXPECT_TRUE(preview);
    Tap("Joker3");  // still locked
    Tap("Joker2");
    FinishVideo();
    Wait(1);
    EXPECT_EQ(InClaw(), Levels{Level5});
    // The swap affects the claw alone; the item announced next stays the same.
    EXPECT_EQ(FindNode("Previews/Now")->Get<Image>()->sprite, preview);

    // 500 points bring a star and open a chest, which must be closed before the joker can be
    // pressed.
    Game().Scores().AddScore(500);
    WaitFor("Chest/Collect");
    Tap("Chest/Collect");
    Tap("Joker1");
    Wait(1);
    EXPECT_EQ(InClaw(), Levels{Level3});
    EXPECT_EQ(Game().Scores().Joker(), 0);
    EXPECT_EQ(Loose(), Levels{});  // no press on a button or an ad has dropped anything
}

TEST_F(PlanetMergeTest, AChestInterruptedByANewLevelCanStillBeClosed) {
    Begin();
    // One point short of the first chest at 500, so the merge that makes the new level also opens
    // the chest.
    Game().Scores().AddScore(499);
    Jar()->MergeItem({0, 2, 0}, Level5);
    Wait(1);
    EXPECT_TRUE(Shows("Earth Unlocked!"));
    Wait(2.5);
    // The chest is still waiting behind the popup, so the game must stay paused until it is
    // closed.
    EXPECT_EQ(Game().State(), GameState::Pause);
    Tap("Chest/Collect");
    Wait(0.2);
    EXPECT_EQ(Game().State(), GameState::Resume);
}

TEST_F(PlanetMergeTest, AGameOverUnderTheNewLevelPopupStillPaysOut) {
    // A best that this game cannot beat, so the payout follows without the rank board.
    Prefs::SetInt("HighScorePlanetMerge", 1000);
    Begin();
    Overflow();
    // The overflow ends the game after two seconds; the popup opens half a second before that and
    // is still there when the end comes.
    Wait(1.5);
    Jar()->MergeItem({0, 2, 0}, Level5);
    Wait(10);
    EXPECT_TRUE(Scene::FindAll<DropItem>().empty());
    EXPECT_NE(Game().State(), GameState::Resume);
    Tap("Payout/Panel/Offers/Gems");  // which the player does not have
    Step();
    EXPECT_TRUE(IsOpen("Payout"));
}

TEST_F(PlanetMergeTest, StagesGoOnPastTheLastChestAndEachPaysOnce) {
    Begin();
    // Leaves one chest in the list, so the later stages have to go on without an entry of their
    // own.
    Game().Chests()._rewards.resize(1);
    ScoreKeeper& scores = Game().Scores();
    std::vector<int> chestsAt, starsAt;
    for (int gems = game::Gems::Balance(), stars = 0; scores.Score() < 17000;) {
        scores.AddScore(50);
        // exchange stores the new balance and returns the old one, so the two differ just in the
        // round in which a chest paid. Its score is noted then, exact to the 50 points of a step.
        if (std::exchange(gems, game::Gems::Balance()) != game::Gems::Balance()) chestsAt.push_back(scores.Score());
        if (std::exchange(stars, scores.Joker()) != scores.Joker()) starsAt.push_back(scores.Score());
    }
    // Keeps the first five stars for the comparison, whatever came later.
    starsAt.resize(5);
    // The second stage is 5500 points long and the third 10500, so the length grows by 5000.
    EXPECT_EQ(chestsAt, (std::vector{500, 6000, 16500}));
    EXPECT_EQ(starsAt, (std::vector{500, 1000, 1750, 2500, 3500}));
}

TEST_F(PlanetMergeTest, ANewBestEndsInOrderOnTheRankBoard) {
    Begin();
    const auto list = RankBoard();
    // Each band gives the best and worst rank, then the lowest and highest score. 600 points lie
    // on the border of two bands, and both give rank 10.
    list->ranking._scoreCategoryList = {{1, 9, 1000, 20000}, {9, 10, 600, 1000}, {10, 500, 0, 600}};
    Game().Scores().AddScore(600);
    Overflow();
    WaitFor("RankBoard/Continue");

    const auto rows = list->Rows();
    EXPECT_EQ(rows.IndexOf(list->Player()), 3);
    // The player is in row 3 with rank 7 + 3 = 10, with rows 0 to 2 holding the ranks 7 to 9
    // above.
    for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows[i]->Rank, 7 + i);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), [](const auto& row) { return row->Score; }));
}

TEST_F(PlanetMergeTest, TheLiveBoardShowsThePlayerEvenInLastPlace) {
    Begin();
    Wait(2);
    Tap(kPlayArea);
    Wait(1);
    Tap("Unfold");
    Wait(1);
    const Ref<Node> view = FindNode("LiveBoard/View");
    const Ref<Node> row = view->FindInChildren<RankList>()->Player()->GetNode();
    EXPECT_EQ(row->SiblingIndex(), 7);
    // Being last in the list is not enough: the centre of the row has to lie within the visible
    // part of the board.
    EXPECT_TRUE(RectTransform::CanvasRectOf(*view).Contains(RectTransform::CanvasRectOf(*row).Center()));
}

TEST_F(PlanetMergeTest, TwoWholeGamesStayInTheJarAndPayOut) {
    for (int visit = 0; visit < 2; ++visit) {
        Begin();
        // The bar starts from zero on the second visit too, so no points were carried over.
        EXPECT_TRUE(Shows("0/500"));
        // A jar that is half full already keeps the game short.
        Jar()->Release(Level11, {-1.8f, 1.9f, 0});
        Jar()->Release(Level10, {2, 1.8f, 0});
        Jar()->Release(Level9, {0.3f, 4.6f, 0});
        float fastestRise = 0;
        for (int turn = 0; !IsOpen("NoSpace"); ++turn) {
            ASSERT_LT(turn, 400) << "the jar never fills";
            PlayTurn();
            // The walls, the floor and the speed are checked in each frame, because a body could
            // shoot up and fall back between two turns.
            for (int frame = 0; frame < 42; ++frame) {
                Step();
                for (const auto& body : Jar()->GetNode()->FindAllInChildren<DropItem>()) {
                    const Vec3 place = body->GetNode()->Position();
                    ASSERT_TRUE(std::abs(place.x) < 3.8f && place.y > 0) << place.x << ", " << place.y;
                    // Only upward speed counts. Starting from zero, the maximum ignores bodies
                    // that fall.
                    fastestRise = std::max(fastestRise, body->GetNode()->Get<Rigidbody2D>()->velocity.y);
                }
            }
        }
        EXPECT_LT(fastestRise, 5) << "a growing planet has shot another up";
        EXPECT_GT(Score(), 0);
        Collect();
    }
}

TEST_F(PlanetMergeTest, TheCountdownAndTheHandWaitForTheSecondEarthAndAVideoPayoutEndsTheVisit) {
    // Replaces the active world set by the constructor: this test starts on the first Earth.
    Prefs::SetInt(game::kActiveWorldKey, game::IndexOf(game::World::Earth));
    Prefs::SetFloat("LiveOpsTimer2", 600);
    Prefs::SetInt("HighScorePlanetMerge", 1000);
    WaitFor("Controls/Store");
    Prefs::SetInt("LiveOpsTutorialLevel2", 0);
    Wait(3);
    // On the first Earth the countdown stands still; it starts after the move to the second.
    EXPECT_EQ(Prefs::GetFloat("LiveOpsTimer2"), 600);

    Press("RightArrow");
    WaitUntil([] { return Prefs::GetFloat("LiveOpsTimer2") < 600; });
    EXPECT_TRUE(Shows("09:59"));
    EXPECT_FALSE(CanUse("MiniGame2"));

    // It runs out while the player is on Earth, where no hand shows.
    const Ref<Node> hand = game::TutorialManager::Instance()->g_HandObj;
    Prefs::SetFloat("LiveOpsTimer2", 2);
    Press("LeftArrow");
    Wait(5);
    EXPECT_FALSE(hand->Active());
    // Still 0, so the introduction is not used up by ending where nobody could see it.
    EXPECT_EQ(Prefs::GetInt("LiveOpsTutorialLevel2"), 0);
    Press("RightArrow");
    WaitUntil([&] { return hand->ActiveInHierarchy(); }, 4);
    EXPECT_EQ(Prefs::GetInt("LiveOpsTutorialLevel2"), 1);
    WaitFor("LeftArrow");
    EXPECT_TRUE(CanUse("LeftArrow"));  // unlike Earth's, this hand locks nothing else
    Press("MiniGame2");
    // The stored step goes from 0 to 1 when the hand shows and to 2 when the button is pressed.
    EXPECT_EQ(Prefs::GetInt("LiveOpsTutorialLevel2"), 2);
    EXPECT_FALSE(hand->Active());

    StartNewGame();
    Wait(0.7);
    game::ActiveEconomy().Production = 2;
    Game().Scores().AddScore(35);
    Overflow();
    WaitFor("Payout/Panel/Offers/Video");
    Wait(0.4);
    // Names the world outright, so the check holds for the second Earth whichever world is active
    // after the payout.
    const float before = game::Economy(game::World::Earth2).Energy;
    Tap("Payout/Panel/Offers/Video");
    FinishVideo();
    // 2 x 35 / 10 = 7, times five for the video.
    EXPECT_NEAR(game::Economy(game::World::Earth2).Energy - before, 35, 0.01);
    Step(2);
    EXPECT_FALSE(MiniGame::Instance());

    // The button invites back a minute after the visit.
    const Ref<Node> dot = FindNode("MiniGame2")->Child("Dot");
    Wait(59);
    EXPECT_FALSE(dot->Active());
    Wait(2);
    EXPECT_TRUE(dot->Active());
}

}  // namespace
