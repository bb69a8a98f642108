/*
 * Checks the first Mars stage: purchases, gates, limits, disasters, time away and upgrades. The
 * tests give the real elements round numbers, set the balance with Afford and then use the cards
 * as a player would or call their methods directly. Several restart the game and check that the
 * scene, the cards or the pay for time away follow from what was saved. The last two kinds of
 * upgrade show what holds for one element and what both Mars stages share.
 */
#include "engine/core/Clock.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/Gems.h"
#include "tests/game/mars/MarsTest.h"

using namespace engine;
using namespace game;

namespace {

class MarsFirstStageTest : public MarsTest {
protected:
    void SetUp() override {
        MarsTest::SetUp();
        StartOn(World::Mars);
    }
    static MarsElement& Climate() { return *First()->Elements[0]; }
    static auto ShownSlots() {
        return std::ranges::count_if(First()->MarsObjects, [](auto& s) { return s->Active(); });
    }
};

TEST_F(MarsFirstStageTest, APurchaseAddsEnergyPeopleAndObjects) {
    Climate().DefaultEnergyCost = 100;
    Climate().EnergyBoost = 2;
    Climate().PopulationBoost = 3;
    // Stops production, so that the balance can be spent to exactly zero.
    Data()->CancelInvokeOfOperations();
    Afford(2500, 100);
    // The batch of 100 would cost more than 2500 allows, so with the multiplier in its first state
    // nothing is bought.
    Climate().AddElement();
    EXPECT_EQ(Climate().GetSavedElements(), 0);

    // Switches the multiplier, after which the same tap buys as many units as the balance covers:
    // 2500 / 100 = 25.
    UIManager::Instance()->LockUnlockMultiplier();
    Afford(2500, 100);
    TapOn(Climate(), "Button");
    Wait(2);
    EXPECT_EQ(Climate().GetSavedElements(), 25);
    EXPECT_EQ(Data()->CurrentEnergyMars, 0);
    // 25 units of 2 energy on top of the starting 1 make 51; people start from 0, so 25 * 3 = 75.
    EXPECT_EQ(Data()->EnergyGeneratedPerSecMars, 51);
    EXPECT_EQ(Data()->PopulationGeneratedPerSecMars, 75);
    EXPECT_EQ(ShownSlots(), 25);
    Return();
    EXPECT_EQ(ShownSlots(), 25);
}

TEST_F(MarsFirstStageTest, ALockedCardListsItsGatesAndOpensAtTheLast) {
    MarsElement& forces = *First()->Elements[1];
    MarsElement& lifeSupport = *First()->Elements[2];
    // Fills the first of the gates, so the locked card's text must end with the one still open,
    // Forces.
    Climate().ForceSaveElements(Climate().MaxLimit);
    Afford(0, 1);
    EXPECT_TRUE(Reads(lifeSupport, "DisableParent/Text").starts_with("Activates at  <color=#5DE399>"));
    EXPECT_TRUE(Reads(lifeSupport, "DisableParent/Text").ends_with(" Forces "));

    forces.ForceSaveElements(forces.MaxLimit);
    lifeSupport.CheckElement();
    EXPECT_TRUE(Shows("Life Support Unlocked"));
    EXPECT_FALSE(lifeSupport.DisableParent->Active());
}

TEST_F(MarsFirstStageTest, AGrantStopsAtTheLimitAndAFullCardTakesNoGems) {
    Climate().MaxLimit = 100;
    Climate().ForceSaveElements(95);
    Data()->PremiumCurrency = 10;
    Afford(0, 100);
    TakeBatchForGems(Climate());
    // Only 5 of the 100 granted units fit under the limit.
    EXPECT_EQ(Climate().GetSavedElements(), 100);
    EXPECT_FALSE(OffersBatch(Climate()));
    // Calls the handler directly, past the hidden button. The full card must charge nothing, so
    // the balance stays at 10 - 5 = 5.
    Climate().CallMake100GemsBtn();
    EXPECT_EQ(Gems::Balance(), 5);

    Afford(0, 1);
    EXPECT_EQ(Reads(Climate(), "TextM"), "MAXED");
}

TEST_F(MarsFirstStageTest, AFullMeterStrikesAndLeavesNoNegativeOffer) {
    MarsAtmosphereElement& shield = *First()->AtmosphereElements[0];
    MarsPreservationElement& kept = *First()->PreservationElements[0];
    // The kept element must rest on Climate, or the counts below would say nothing about each
    // other.
    ASSERT_EQ(kept.ElementIndexNeeded, 0);
    First()->Elements[2]->IsActivated() = true;
    Climate().ForceSaveElements(25);
    kept.ForceSaveElements(25);
    Afford(1e9f, 1);
    const float production = Data()->EnergyGeneratedPerSecMars;

    shield.SetDisasterMeter(0.99f);
    // Half a second before a step of 30, with the meter just short of full. The step tips it over:
    // the disaster strikes, the meter falls back to 0.1 and the surplus half second is kept.
    shield.DisasterMeterSecondsPassed() = 29.5f;
    UIManagerMars::Instance()->OpenPreservationScreen();
    EXPECT_FLOAT_EQ(shield.DisasterMeter(), 0.1f);
    EXPECT_EQ(shield.DisasterMeterSecondsPassed(), 0.5f);
    // A tenth of 25, rounded down, is 2. Production stays as it was although units are lost.
    EXPECT_EQ(Climate().GetSavedElements(), 23);
    EXPECT_EQ(Data()->EnergyGeneratedPerSecMars, production);
    Wait(1.5);
    EXPECT_TRUE(Shows("DISASTER : WEAK MAGNETIC SHIELD"));
    // Climate has fallen to 23 while 25 are already kept, so the room would be -2; the card must
    // show 0 instead.
    EXPECT_EQ(kept.ButtonObject->Child(0)->Get<Label>()->Text(), "+0");
}

TEST_F(MarsFirstStageTest, EachStagePaysTheTimeAwayAndOnlyTheFirstsMetersRise) {
    First()->AtmosphereElements[0]->IsActivated() = true;
    Second()->AtmosphereElements[0]->IsActivated() = true;
    Data()->EnergyGeneratedPerSecMars = 10;
    Quit();
    options.now = Clock::Now().AddHours(3);
    Return();
    // 3600 is 360 seconds' worth at a production of 10; 18k and 36k are five and ten times that.
    EXPECT_TRUE(Shows("+3600") && Shows("18k") && Shows("36k"));
    EXPECT_NEAR(First()->AtmosphereElements[0]->DisasterMeter(), 0.13f, 0.001f);
    Tap("Offline/Panel/Collect");

    TravelTo(World::Mars2);
    EXPECT_TRUE(Shows("+360"));
    // The second stage's meter is still at its starting 0.1, while three hours raised the first's
    // to 0.13.
    EXPECT_FLOAT_EQ(Second()->AtmosphereElements[0]->DisasterMeter(), 0.1f);
}

TEST_F(MarsFirstStageTest, ACardBoostsItsElementOnce) {
    // Looks the card up at each use, because Return restarts the game and the card must then be
    // read from the new manager.
    const auto card = [] { return First()->CreationUpgrades->cards[0]; };
    const ElementBase& element = *card().Element;
    const float factor = 1 + card().Multiplier;
    element.ForceSaveElements(10);
    Data()->CancelInvokeOfOperations();
    Afford(card().CostOfUpgrade, 1);
    UIManagerMars::Instance()->OpenUpgrades();
    EXPECT_EQ(card().row.Part("Text")->Get<Label>()->Text().find("Mars Energy"), std::string::npos);
    TapOn(card().row.Part("Button"));
    EXPECT_EQ(Data()->CurrentEnergyMars, 0);
    EXPECT_FLOAT_EQ(element.EnergyBoostMultiplier(), factor);
    Return();
    EXPECT_FALSE(card().row.Root()->Active());
}

TEST_F(MarsFirstStageTest, BothStagesShareTheOfflinePrices) {
    const auto firstsPrice = [] {
        return UIManagerMars::Instance()->UpgradeOfflineCapacityButton->GetNode()->Child("Cost")->Get<Label>()->Text();
    };
    const float price = First()->OfflineUpgrades[0]->CostOfUpgrade;
    Data()->CurrentEnergyMars = 0;
    TravelTo(World::Mars2);
    Afford(price, 1);
    Second()->OfflineUpgrades[0]->ApplyUpgrade();
    TravelTo(World::Mars);
    // The upgrade bought in the second stage must raise the price shown in the first by the factor
    // 1.9.
    EXPECT_EQ(firstsPrice(), DataManager::GetString(price * 1.9f));
}

}  // namespace
