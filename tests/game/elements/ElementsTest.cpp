/*
 * Plays the Earth cards from purchase to save and back, and checks prices, limits, gates, grants,
 * disasters and the migration of early saves. BuyTermsTest runs on bare numbers; the other tests
 * write Prefs, call Open, then tap cards or call the elements directly and read the outcome from
 * Prefs, labels and slots. Those that must hold across sessions call Reopen and look again.
 * Elements depend on one another, since one element's count can open the gate or set the limit of
 * another, so the starting counts in a test are chosen together.
 */
#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/elements/earth/ElementSlider.h"
#include "tests/game/elements/EarthTest.h"

namespace game {
namespace {

using namespace engine;

int CountShown(const NodeList& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const Ref<Node>& slot) { return slot->Active(); }));
}

// The two amounts differ in how they treat room. With 5 owned of 12 there is room for 7: Amount
// gives 7 while CheckedAmount stays at 10. In the rows set to 10, the checked amount is held to
// the room only where the limit itself is below 10, as with 5 of 8, which gives 3. Owning more
// than the limit never gives a negative amount.
TEST(BuyTermsTest, ATapAndACheckSizeTheAmountByTheirOwnRules) {
    struct Case {
        BuyTerms terms;
        int amount, checked;
        bool canBuy;
    };
    // Energy, unit price, setting, locked, owned, limit
    const Case cases[] = {
        {{35, 10, 10, true, 0, 100}, 10, 10, false}, {{35, 10, 10, false, 0, 100}, 3, 3, true},
        {{5, 10, 10, false, 0, 100}, 10, 10, false}, {{100, 10, 10, true, 0, 100}, 10, 10, true},
        {{5, 10, -1, true, 0, 100}, 0, 0, false},    {{1e30f, 10, -1, true, 60, 100}, 40, 40, true},
        {{999, 10, 10, true, 5, 8}, 3, 3, true},     {{999, 10, 10, true, 5, 12}, 7, 10, true},
        {{999, 10, 10, true, 25, 23}, 0, 10, false}, {{999, 10, 10, true, 9, 8}, 0, 0, false},
    };
    for (const Case& test : cases) {
        // The loop variable must stay a reference into the array, because the row number in the
        // trace is a pointer difference.
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(test.terms.Amount(), test.amount);
        EXPECT_EQ(test.terms.CheckedAmount(), test.checked);
        // An amount of zero cannot be bought, however much energy there is: the row with 25 owned
        // of 23 has 999 energy and still expects false.
        EXPECT_EQ(test.terms.CanBuy(test.terms.Amount()), test.canBuy);
    }
}

class CreationTest : public EarthTest {
protected:
    // Water at price 100, step 0.1, growth 0.02 and yield 2, on a planet of 100 water slots.
    Ref<Element> OpenWithSmallSea() {
        // Has to be written before Open, so that the session already starts with it.
        Prefs::SetInt("IsActivated_Soil", 1);  // beginners are not offered make-100
        Open();
        const Ref<Element> water = Earth()->Elements[GameManager::kWater];
        water->DefaultEnergyCost = 100;
        water->DefaultEnergyCostMultiplier = 0.1f;
        water->ExtraCostMultiplierCurve = {};
        water->EnergyBoost = 2;
        Earth()->WaterObjects.resize(100);
        // The pool gets the same hundred slots as WaterObjects, so that CountShown on that list
        // sees what a purchase places.
        water->Pool() = Earth()->WaterObjects;
        return water;
    }
};

// Ten units cost 10 x 100 = 1000 at the price before the purchase, and production goes from 1 to 1
// + 10 x 2 = 21. Only two objects are placed for the ten units, and the price grows once for each:
// the step is 0.1 x 100 = 10, so the added cost is 10 x 1.02 + 10 x 1.02 x 1.02 = 20.604.
TEST_F(CreationTest, TenUnitsGrowThePriceTwiceAndShowInFullAfterARestart) {
    const Ref<Element> water = OpenWithSmallSea();
    Fund(5000, 10);
    const float before = Wallet().Energy;
    water->AddElement();
    EXPECT_FLOAT_EQ(before - Wallet().Energy, 1000);
    EXPECT_FLOAT_EQ(Wallet().Production, 21);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("CurrentEnergyBoostCostAdded_Water", 0), 20.604f);
    EXPECT_EQ(Prefs::GetString("EarthCreationUpgrades_Fired", ""), "0,5");
    // Slots are filled over several frames, so they are counted only after a pause.
    Wait(0.5);
    EXPECT_EQ(CountShown(Earth()->WaterObjects), 2);

    Reopen();
    // Loading shows one slot for each owned unit, where the purchase itself had placed two for
    // ten.
    EXPECT_EQ(CountShown(Earth()->WaterObjects), 10);
    EXPECT_FLOAT_EQ(Earth()->Elements[GameManager::kWater]->currentCostAdded, 20.604f);
}

TEST_F(CreationTest, AVideoFillsTheElementForFreeAndItsGemIsGivenOnce) {
    OpenWithSmallSea();
    Fund(5000, 10);
    // Ten units are bought first, so the video has only 90 left to add and must stop at 100.
    Tap("Water/Button");
    const float before = Wallet().Energy;
    Tap("Water/Make100RV");
    FinishVideo();
    Wait(3);
    EXPECT_EQ(Owned("Water"), 100);
    // Production keeps running during the wait, so the balance may have risen; it must only not
    // have dropped.
    EXPECT_GE(Wallet().Energy.Get(), before);
    EXPECT_EQ(TextOf("Water/TextM"), "MAXED");
    EXPECT_FALSE(CanReach("Water/Button") || CanReach("Water/Make100RV") || CanReach("Water/Make100Gems"));
    // The gem comes from completing the element. The second look after Reopen shows that loading a
    // full element does not pay it again.
    EXPECT_EQ(Gems::Balance(), 1);

    Reopen();
    Wait(2);
    EXPECT_EQ(TextOf("Water/TextM"), "MAXED");
    EXPECT_EQ(Gems::Balance(), 1);
}

// Room for three units caps the purchase of ten, so the card asks 3 x 100 = 300. The 350 in the
// wallet covers that but not the 1000 that ten units would cost, so a check against the uncapped
// amount would refuse the tap.
TEST_F(CreationTest, TheLastFewUnitsNeedOnlyTheirOwnPrice) {
    OpenWithSmallSea()->ForceSaveElements(97);
    Fund(350, 10);
    EXPECT_EQ(TextOf("Water/Cost"), "300");
    Tap("Water/Button");
    EXPECT_EQ(Owned("Water"), 100);
}

TEST_F(CreationTest, GemsStandInForTheVideoWhileItCoolsDownOnTheOpenTab) {
    Prefs::SetInt("IsActivated_Soil", 1);
    Prefs::SetInt("PremiumCurrency", 8);
    Open();
    Tap("Water/Make100RV");
    FinishVideo();
    Wait(1.1);
    // The video has just been used and its timer is running, which is when the gem button takes
    // its place. A hundred units cost five gems: 8 - 5 = 3.
    Tap("Water/Make100Gems");
    EXPECT_EQ(Owned("Water"), 200);
    EXPECT_EQ(Gems::Balance(), 3);
    EXPECT_EQ(std::ranges::count(Events(), "rv_make100:gems:water"), 1);

    Tap("PreservationTab");
    Saved<float> cooldown = Earth()->Elements[GameManager::kWater]->rv_button_timer_current();
    // Set to 2 while another tab is open. After five seconds it still reads 2, because the timer
    // counts down only while the creation tab is showing.
    cooldown = 2;
    Wait(5);
    EXPECT_EQ(cooldown.Get(), 2);
    Tap("CreationTab");
    // Calls the handler directly, past the state of the button. Three gems do not cover the price
    // of five, so neither count nor balance may move.
    Earth()->Elements[GameManager::kWater]->CallMake100GemsBtn();
    EXPECT_EQ(Owned("Water"), 200);
    EXPECT_EQ(Gems::Balance(), 3);
    Wait(3.1);
    EXPECT_TRUE(Earth()->Elements[GameManager::kWater]->Make100RVBtn->GetNode()->Active());
}

// Land needs 100 Water, so a save with 99 is one tap short of opening it. The Soil row then leads
// to the Plains card on another tab. One Plains is all that can be bought there, since its limit
// follows the Land owned, which is 1.
TEST_F(CreationTest, AGateOpensAtItsThresholdAndItsRowLeadsToWhatIsMissing) {
    Open({{"Water", 99}});
    Wait(1);
    EXPECT_EQ(TextOf("Land/DisableParent/Parent/WaterRequired/Bar/Count"), "99/100");
    EXPECT_FALSE(CanReach("Land/Button"));
    Tap("Water/Button");
    EXPECT_TRUE(Shows("Land Unlocked"));
    EXPECT_EQ(Earth()->Elements[GameManager::kLand]->gates.Text(), "Activates at  <color=#5DE399>100 Water</color> ");
    Tap("Land/Button");
    EXPECT_EQ(Owned("Land"), 1);

    TapInList("Soil/DisableParent/Parent/PlainsRequired");
    Wait(1.1);
    Tap("Plains/Button");
    EXPECT_EQ(Owned("Plains"), 1);
    EXPECT_EQ(TextOf("Plains/ActiveParent/Text"), "Make more Land to Upgrade");
}

// The saved activation flag does not keep a card open by itself: with 90 Water against the 100
// needed, Land is locked even though 20 are owned. One tap for ten units restores it, and no
// unlock message follows because Land had been activated before.
TEST_F(CreationTest, ACardThatLostItsRequirementIsLockedAgainAndSellsNothing) {
    Prefs::SetInt("IsActivated_Soil", 1);
    Prefs::SetInt("IsActivated_Land", 1);
    Open({{"Water", 90}, {"Land", 20}});
    EXPECT_FALSE(CanReach("Land/Button") || CanReach("Land/Make100RV"));
    Fund(5000, 10);
    Tap("Water/Button");
    EXPECT_TRUE(CanReach("Land/Button"));
    EXPECT_FALSE(Shows("Land Unlocked"));
}

TEST_F(EarthTest, EveryGateCanBeReachedAndIsShownByItsRow) {
    Open();
    const auto earth = Earth();
    for (const Ref<Element>& element : earth->Elements) {
        SCOPED_TRACE(element->ElementName);
        // All that came before is filled, to one short of each row in turn.
        for (const RequiredElementData& row : element->requiredElementDatas) {
            const int created = ElementSlider::GetElementIndex(row.name);
            // A negative index means the row names a preservation element instead. The cast gives
            // both branches the same base type, without which the conditional would not compile.
            ElementBase& required = created >= 0
                                        ? static_cast<ElementBase&>(*earth->Elements[created])
                                        : *earth->PreservationElements[ElementSlider::GetPreservationIndex(row.name)];
            // One short must keep the gate shut and the exact requirement must open it. That works
            // only if the other rows are met already, which is why everything earlier has been
            // filled to its limit.
            required.ForceSaveElements(ParseInt(row.requirement) - 1);
            EXPECT_FALSE(element->gates.AreMet()) << row.name;
            required.ForceSaveElements(ParseInt(row.requirement));
            EXPECT_TRUE(element->gates.AreMet()) << row.name;
            required.ForceSaveElements(required.Limit());
        }
        ASSERT_TRUE(element->gates.AreMet());
        EXPECT_EQ(element->gates.All().size(), element->requiredElementDatas.size());
        element->ForceSaveElements(element->Limit());
        // Preservation limits grow with the created elements, so they are filled again after each
        // one, not once at the end.
        for (const auto& preserved : earth->PreservationElements) preserved->ForceSaveElements(preserved->Limit());
    }
    for (const auto& preserved : earth->PreservationElements) {
        // Checked once the created elements are full and the limits are at their highest. A unit
        // needs a slot, so with fewer slots than the limit the element would stop short of it.
        EXPECT_EQ(preserved->SlotCount(), preserved->Limit()) << preserved->ElementName << " could never be completed";
    }
    earth->isMicroOrganismsUnlocked = true;
    for (const auto& layer : earth->AtmosphereElements) {
        EXPECT_TRUE(layer->gates.AreMet()) << layer->ElementName;
        // Filling this layer is what opens the gate of the next, so the layers have to be visited
        // in order.
        layer->ForceSaveElements(layer->Limit());
    }
}

TEST_F(EarthTest, HumansThatFillTheLandWarnOfOverpopulationOncePerSave) {
    Open({{"Animals", 300}, {"Birds", 120}, {"Mammals", 80}});
    const Ref<Element> humans = Earth()->Elements[GameManager::kHumans];
    humans->ForceSaveElements(humans->Limit());
    // CheckElements is called by hand twice: the first call warns and pays the gem, the second
    // must do neither.
    Earth()->CheckElements();
    EXPECT_TRUE(Shows("Over Populated!"));
    EXPECT_TRUE(humans->IsMaxed());
    Tap("OK");
    Earth()->CheckElements();
    EXPECT_FALSE(Shows("Over Populated!"));
    EXPECT_EQ(Gems::Balance(), 1) << "a quit during the gem's flight would lose it";

    Reopen();
    EXPECT_FALSE(Shows("Over Populated!"));
    EXPECT_EQ(Gems::Balance(), 1);
}

// Land 30 limits Plains to 30, so the grant of a hundred adds only thirty. It takes no energy but
// does raise the price of later units, unlike CalculateObjectsFree on Water in PlacementTest.
TEST_F(EarthTest, PreservationMake100BuysUpToTheLimitEvenWithoutEnergy) {
    Open({{"Water", 100}, {"Land", 30}});
    Tap("PreservationTab");
    Fund(0, 1);
    Tap("Plains/Make100RV");
    FinishVideo();
    Wait(1.1);
    EXPECT_EQ(Owned("Plains"), 30);
    EXPECT_GT(Prefs::GetFloat("CurrentEnergyBoostCostAdded_Plains", 0), 0);
    EXPECT_TRUE(Shows("100 Plains Added"));
}

// Plains is full at 25 because 25 Land are owned. The strike takes two Land, which lowers that
// limit to 23 and leaves Plains two over it. Such an element must offer nothing and keep what it
// has.
TEST_F(EarthTest, AFullMeterStrikesWhatCanBeBoughtAndLeavesPlainsOverItsLimit) {
    Prefs::SetInt("isMicroOrganismsUnlocked", 1);
    Open({{"Water", 200}, {"Land", 25}, {"Plains", 25}, {"Plateaus", 9}});
    Fund(1e6f, 1);
    const Ref<AtmosphereElement> exosphere = Earth()->AtmosphereElements[0];
    exosphere->SetDisasterMeter(0.995f);
    // Leaves half a second to the next increase, which tips the meter over from 0.995 during the
    // tab change.
    exosphere->DisasterMeterSecondsPassed() = exosphere->DisasterMeterSecondsForIncrease - 0.5f;

    Tap("PreservationTab");
    EXPECT_FLOAT_EQ(exosphere->DisasterMeter(), 0.1f);
    EXPECT_EQ(Owned("Land"), 23);
    EXPECT_EQ(Owned("Plateaus"), 9);
    EXPECT_EQ(Owned("Plains"), 25);
    // The counts change at once, but the message comes about a second later.
    EXPECT_FALSE(Shows("DISASTER"));
    Wait(1.1);
    EXPECT_TRUE(Shows("DISASTER : OXYGEN DEPLETED"));

    const Ref<PreservationElement> plains = Earth()->PreservationElements[0];
    EXPECT_FALSE(plains->AddButton->interactable);
    EXPECT_FALSE(plains->Make100RVBtn->GetNode()->Active() || plains->Make100GemsBtn->GetNode()->Active());
    // Called past the hidden buttons, to show that the grant itself treats a negative room as
    // none.
    plains->Make100Allocation();
    EXPECT_EQ(Owned("Plains"), 25);
}

TEST_F(EarthTest, OnlyAnUnlockedAndIncompleteLayerHasARunningMeter) {
    Prefs::SetInt("isMicroOrganismsUnlocked", 1);
    // Far above the limit on purpose: loading cuts the count down to it, so the first layer is
    // complete, the second unlocked and the third still locked.
    Open({{"ExoSphere", 9999}});
    const auto& layers = Earth()->AtmosphereElements;
    EXPECT_EQ(Owned("ExoSphere"), layers[0]->Limit());
    Tap("ProtectionTab");
    EXPECT_EQ(TextOf("ExoSphere/TextM"), "MAXED");
    EXPECT_EQ(layers[0]->DisasterMeterSecondsPassed().Get(), 0);
    EXPECT_GT(layers[1]->DisasterMeterSecondsPassed().Get(), 0);
    EXPECT_EQ(layers[2]->DisasterMeterSecondsPassed().Get(), 0);
    EXPECT_EQ(layers[2]->DisableParent->Child("Text")->Get<Label>()->Text(), "Activates at 100 Thermo-Sphere Elements");

    Fund(1e7f, 10);
    Tap("ThermoSphere/Button");
    EXPECT_EQ(Owned("ThermoSphere"), 10);
    EXPECT_NEAR(layers[1]->DisasterMeter(), 0.05f, 1e-6);
}

// The three animal lists add up to 3 + 2 + 1 = 6, an unreadable list counts as empty, and the old
// keys are deleted. Where a price exists under both an old and a new key the larger wins: 60 over
// 40 for Sand, 50 over 40 for ExoSphere.
TEST_F(EarthTest, AnEarlySaveIsMigratedOnce) {
    const char* lists[] = {"AnimalsObjects", "AnimalsObjectsWater", "AnimalsObjectsLand", "SoilObjects",
                           "ExoSphereObjects"};
    Prefs::SetString(lists[0], R"({"array":["a","b","c"]})");
    Prefs::SetString(lists[1], R"({"array":["a","b"]})");
    Prefs::SetString(lists[2], R"({"array":["a"]})");
    Prefs::SetString(lists[3], "garbage");
    Prefs::SetString(lists[4], R"({"array":["a","b"]})");
    Prefs::SetInt("IsAlgaeAwardedToOldUsersNeww", 0);
    Prefs::SetFloat("CurrentHumanEnergyBoostCostAdded", 40);
    Prefs::SetFloat("CurrentSandEnergyBoostCostAdded", 40);
    Prefs::SetFloat("CurrentEnergyBoostCostAdded_Sand", 60);
    Prefs::SetFloat("CurrentExoSphereEnergyBoostCostAdded", 50);
    Prefs::SetFloat("CurrentEnergyBoostCostAdded_ExoSphere", 40);
    Open({{"Fungi", 100}, {"Algae", 5}});

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Owned("Animals"), 6);
        EXPECT_EQ(Owned("Soil"), 0);
        EXPECT_EQ(Owned("Algae"), 90);
        EXPECT_EQ(Owned("ExoSphere"), 2);
        for (const char* key : lists) EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Earth()->Elements[GameManager::kHumans]->currentCostAdded, 40);
        EXPECT_EQ(Prefs::GetFloat("CurrentEnergyBoostCostAdded_Sand", 0), 60);
        EXPECT_EQ(Earth()->AtmosphereElements[0]->currentCostAdded, 50);
        // Doubling Fungi before the restart would change Algae if the award were worked out again,
        // so 90 in the second round proves that it runs once.
        Prefs::SetInt("Fungi_SavedData", 200);
        if (run == 0) Reopen();
    }
}

}  // namespace
}  // namespace game
