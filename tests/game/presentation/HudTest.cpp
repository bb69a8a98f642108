/*
 * Plays the game's main screen as a player would: holds, taps, scrolls, world arrows,
 * announcements, gain effects and the tutorial hand. The fixture opens the game before each test
 * body, which then acts through a singleton or a node path, lets game time pass, and reads the
 * state or the layout. Much of what is tested is timing, so the waits are part of the
 * expectations: they sit just before or just after the moment when something should change.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/presentation/feedback/GainEffect.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/BannerStrip.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "tests/game/presentation/PresentationTest.h"

using namespace engine;
using namespace game;

class HudTest : public PresentationTest {
protected:
    // The base constructor has already skipped the tutorial by now, so the game opens past it.
    HudTest() { OpenGame(); }
};

TEST_F(HudTest, AHoldRepeatsFasterAndFasterUntilItIsBroken) {
    ITapNHold row;
    int repeats = 0;
    Ui()->TapAndHold(row, FindNode("Multiplier/Lock")->Add<PointerTrigger>(), [&] { ++repeats; });

    // The times show the rate doubling: 4 repeats in about the first second, 4 more in the next
    // half second, then 8 more in the half second after that.
    for (const auto& [seconds, expected] : {std::pair{0.2, 0}, {1.02, 4}, {1.52, 8}, {2.01, 16}}) {
        repeats = 0;
        Hold("Multiplier/Lock", seconds);
        // Time after the release, so that a repeat which outlives its hold would be counted too.
        Wait(0.5);
        EXPECT_EQ(repeats, expected) << seconds;
    }

    repeats = 0;
    // Breaks the hold from within at 0.6 seconds. Only the 2 repeats before that may count, where
    // an unbroken hold of 2 seconds gives about 16.
    Ui()->Invoke(0.6f, [] { Ui()->ResetTapAndHold2(); });
    Hold("Multiplier/Lock", 2);
    EXPECT_EQ(repeats, 2);
    EXPECT_TRUE(Ui()->myUpdate.IsEmpty());
}

TEST_F(HudTest, APressOnACardBuysOnceAndAHoldAddsItsRepeats) {
    const Ref<Element> water = GameManager::Instance()->Elements[GameManager::kWater];
    const std::string buy = water->AddButton->GetNode()->Path();
    Hold(buy, 0.2);
    Wait(1);
    EXPECT_EQ(water->GetSavedElements(), 1);
    // The press buys 1 and the hold adds 4 repeats, which with the 1 from before makes 6. The
    // first hold was too short to repeat.
    Hold(buy, 1.05);
    Wait(1);
    EXPECT_EQ(water->GetSavedElements(), 6);
}

TEST_F(HudTest, AShortcutScrollsItsRowIntoView) {
    const auto expectInView = [](const Ref<Node>& screen, const ElementBase& row) {
        // The button's parent stands for the whole card. Only its centre has to lie in the screen,
        // so a card cut off at an edge still passes.
        const Rect card = RectTransform::CanvasRectOf(*row.AddButton->GetNode()->Parent());
        EXPECT_TRUE(RectTransform::CanvasRectOf(*screen).Contains(card.Center())) << row.Name();
    };
    const Ref<GameManager> earth = GameManager::Instance();
    Ui()->HumanScroll();
    Wait(2.5);
    expectInView(Ui()->CreationScreen, *earth->Elements[GameManager::kHumans]);
    for (int i = 0; i < earth->Elements.Count(); ++i) {
        Ui()->ScrollToLevelCentered2(i, 0.3f);
        // Slightly longer than the 0.3 seconds given to the scroll, so the card is measured at
        // rest.
        Wait(0.4);
        expectInView(Ui()->CreationScreen, *earth->Elements[i]);
    }
    Ui()->OpenPreservationScreen();
    for (int i = 0; i < earth->PreservationElements.Count(); ++i) {
        Ui()->ScrollToLevelCentered(i, 0.3f);
        Wait(0.4);
        expectInView(Ui()->PreservationScreen, *earth->PreservationElements[i]);
    }
}

TEST_F(HudTest, EachWorldHasItsOwnCycleOfBuyAmounts) {
    const std::pair<World, std::vector<int>> cycles[] = {{World::Earth, {10, 1}},
                                                         {World::Mars, {10, 100, 1}},
                                                         {World::Earth2, {10, 100, 200, 1}},
                                                         {World::Mars2, {10, 100, 1}}};
    for (const auto& [world, amounts] : cycles) {
        // Selects the economy that the next calls change. The label below is the same one for all
        // four worlds, so it is checked after each call.
        DataManager::Instance()->LastPlanetActive = IndexOf(world);
        for (const int amount : amounts) {
            Ui()->BuyMultiplier();
            EXPECT_EQ(Economy(world).BuyAmount, amount);
            EXPECT_EQ(FindNode("XMultiplier/XMultiplier")->Get<Label>()->Text(), "x" + std::to_string(amount));
        }
    }
}

TEST_F(HudTest, TheMultiplierLocksAgainAtEachStart) {
    Tap("Multiplier/Lock");
    EXPECT_FALSE(Ui()->IsMultiplierLocked);
    Restart();
    // The restart goes through the loading screens again, and the lock can be read only after
    // them.
    OpenGame();
    EXPECT_TRUE(Ui()->IsMultiplierLocked);
}

TEST_F(HudTest, TheArrowsFollowAWorldEnteredByAnotherControl) {
    // Enters the last world without touching the arrows, which must still move to index 3 and
    // leave only the way back.
    DataManager::Instance()->WorldActivated(World::Mars2);
    EXPECT_EQ(Ui()->currWorldInd, 3);
    EXPECT_TRUE(Ui()->leftBtn->interactable);
    EXPECT_FALSE(Ui()->rightBtn->interactable);
}

TEST_F(HudTest, AnArrowTowardsAWorldThatIsNotOfferedStaysOnEarth) {
    DataManager::Instance()->IsWorld2Enabled = false;
    Ui()->LeftRightBtnClick(1);
    EXPECT_EQ(Ui()->currWorldInd, 0);
    EXPECT_EQ(ActiveWorld(), World::Earth);
    EXPECT_FALSE(Ui()->rightBtn->interactable);
}

TEST_F(HudTest, ATabShowsItsScreenAloneAlsoAboveAnAdBanner) {
    BannerStrip::SetOccupied(true);
    Tap("Earth/Sheet/Body/Tabs/ProtectionTab");
    EXPECT_TRUE(Ui()->AtmosphereScreen->Active());
    EXPECT_FALSE(Ui()->CreationScreen->Active());
    EXPECT_EQ(GameManager::Instance()->Screentype, Screens::Protection);
    // The lower edge of the tab button must not reach into the height that the banner takes.
    EXPECT_GE(Ui()->i_BottomUIButtons[2]->GetRect()->CanvasRect().min.y, BannerStrip::kHeight);
}

TEST_F(HudTest, ASecondAnnouncementRestartsTheTime) {
    Ui()->EnableUnlockItemMessage("first");
    Ui()->EnableActivationMessage("one");
    Wait(2);
    Ui()->EnableUnlockItemMessage("later");
    Ui()->EnableActivationMessage("two");
    // This is 4.9 seconds after the first pair and 2.9 after the second. "later" must last until
    // 6.9 and be gone at 7.1, about 5 seconds after its own start; on the first message's time it
    // would have ended near 5.
    Wait(2.9);
    EXPECT_TRUE(Shows("two"));
    Wait(2);
    EXPECT_FALSE(Shows("two"));
    EXPECT_TRUE(Shows("later"));
    Wait(0.2);
    EXPECT_FALSE(Shows("later"));
}

TEST_F(HudTest, AnAnnouncementRisesClearOfAnOpenPopupAndComesBackAfter) {
    // A function, because the banner moves and has to be measured anew each time.
    const auto banner = [this] { return RectTransform::CanvasRectOf(*FindNode("UnlockItemMessage/Top")); };
    Ui()->EnableUnlockItemMessage("Land Unlocked");
    Wait(0.5);
    const Rect usual = banner();
    GameManager::Instance()->OpenPopup("A title", "A message");
    Wait(0.5);
    EXPECT_TRUE(banner().Intersection(RectTransform::CanvasRectOf(*FindNode("Message/Panel"))).IsEmpty());
    EXPECT_TRUE(Shows("Land Unlocked"));
    EXPECT_TRUE(Shows("A title"));
    Tap("Message/Panel/Okay");
    Wait(0.5);
    // Only about 1.5 seconds have passed since the announcement, so it is still out and can return
    // to its usual place.
    EXPECT_EQ(banner().min, usual.min);
}

TEST_F(HudTest, RewardIconsReachTheirCounterAndEveryEffectGoesAway) {
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    const Ref<Node> middle = effects->Parent;
    effects->GenerateEnergyGainParticle(middle);
    effects->GenerateDiamondGainParticle(middle, 15);
    effects->GeneratePlusParticle("1", middle, {});
    effects->GenerateNotEnoughParticle(middle);
    effects->GenerateSparkles(middle);
    effects->GenerateEnergyDrain(middle);
    effects->GenerateDimondsDrain(middle);

    effects->GenerateEnergyParticle("+1", DataManager::Instance()->t_Sun);
    // Compared before any time passes, while the newest particle is the last child and still at
    // its starting point.
    EXPECT_EQ(Vec2(middle->Children().back()->Position()),
              RectTransform::CanvasRectOf(*DataManager::Instance()->t_Sun).Center());

    // Late enough for the icons to be close to their counters, early enough that they still exist.
    // At 2.08 seconds nothing may be left under the shared parent.
    Wait(1.48);
    const Ref<Node> energy = Scene::Find<EnergyGainEffect>()->GetNode();
    const Ref<Node> gems = Scene::Find<DiamondGainEffect>()->GetNode();
    EXPECT_THAT(energy->ChildCount(), testing::AllOf(testing::Ge(8), testing::Le(11)));
    EXPECT_EQ(gems->ChildCount(), 15);
    EXPECT_LT(glm::distance(energy->Child(0)->Position(), Ui()->EnergyIcon()->Position()), 20);
    EXPECT_LT(glm::distance(gems->Child(0)->Position(), Ui()->t_PremiumCurrency->GetNode()->Position()), 40);
    Wait(0.6);
    EXPECT_EQ(middle->ChildCount(), 0);
}

TEST_F(HudTest, AHandPutAwayBeforeItAppearsStaysAway) {
    const Ref<TutorialManager> hints = TutorialManager::Instance();
    GameManager::Instance()->IsGameManagerLoadComplete = false;
    hints->AnimateHand(DataManager::Instance()->t_Sun);
    Wait(0.2);
    // The hand is still waiting for the load to complete. Putting it away must also cancel that
    // wait, or the flag set next would bring it out.
    hints->DisableHand();
    GameManager::Instance()->IsGameManagerLoadComplete = true;
    Wait(0.2);
    EXPECT_FALSE(hints->g_HandObj->Active());
}

TEST_F(HudTest, TheHandWaitsForTheWorldAndPosesByTheEnglishText) {
    const Ref<TutorialManager> hints = TutorialManager::Instance();
    const Ref<Node> sun = DataManager::Instance()->t_Sun;
    GameManager::Instance()->IsGameManagerLoadComplete = false;
    hints->AnimateHand(sun, "Tap and Hold to create Water");
    Wait(0.2);
    EXPECT_FALSE(hints->g_HandObj->Active());
    GameManager::Instance()->IsGameManagerLoadComplete = true;
    Wait(0.2);
    EXPECT_TRUE(hints->g_HandTxtObj->ActiveInHierarchy());
    EXPECT_TRUE(RectTransform::CanvasRectOf(*sun).Contains(hints->g_HandObj->Position()));
    // The hand lies over the sun and must let the tap through.
    EXPECT_TRUE(CanReach("Hud/Sun"));

    hints->AnimateHand(sun, "Maintenez pour créer de l'eau", false, true);
    Wait(2.9);
    // The French sentence does not bring up the hand's caption, though the message itself shows.
    // The message goes between 2.9 and 3.1 seconds.
    EXPECT_FALSE(hints->g_HandTxtObj->Active());
    EXPECT_TRUE(Shows("Maintenez pour créer de l'eau"));
    Wait(0.2);
    EXPECT_FALSE(hints->g_MessgageParent->Active());
}
