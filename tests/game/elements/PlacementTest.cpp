/*
 * Checks the engine behind a purchase: how many units it books, what it charges, and how the
 * objects then appear on the planet. CalculateObjects charges for its units and
 * CalculateObjectsFree does not; both book the count at once, while slots, meter and saved price
 * may follow over later frames. Tests therefore look once right after the call and again after a
 * wait. The last two cover the reshuffling of a slot pool and the list of recorded purchase
 * milestones.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/elements/placement/MilestoneList.h"
#include "game/elements/placement/PopulateListOnThread.h"
#include "tests/game/elements/EarthTest.h"

using namespace engine;
using namespace game;

namespace {

class PlacementTest : public EarthTest {
protected:
    static Ref<EnableObjectsOnPlanetManager> BuyEngine() { return EnableObjectsOnPlanetManager::Instance(); }
    static int Shown(const NodeList& slots) {
        return std::ranges::count_if(slots, [](const auto& slot) { return slot->Active(); });
    }
};

// Up to nine units place one object each, ten place 2 and forty place 5. A negative room, with
// more owned than the limit, buys nothing. CalculateObjects does not refuse for want of energy:
// with energy for none it still books ten and the wallet stops at 0, so the decision to buy must
// come before the call.
TEST_F(PlacementTest, APurchaseIsSizedByEnergyAndRoomAndPlacesFewerObjectsThanUnits) {
    const struct {
        int setting, affordable, room, units, objects;
    } cases[] = {{1, 5, 99, 1, 1},   {10, 3, 99, 3, 3},    {10, 9, 99, 9, 9}, {10, 25, 99, 10, 2},
                 {10, 0, 99, 10, 2}, {-1, 250, 40, 40, 5}, {10, 25, 0, 0, 0}, {10, 25, -4, 0, 0}};
    Open();
    const Ref<Element> water = Earth()->Elements[GameManager::kWater];
    for (const auto& [setting, affordable, room, units, objects] : cases) {
        SCOPED_TRACE(fmt::format("x{} with energy for {} and room for {}", setting, affordable, room));
        const int owned = water->Limit() - room, shown = Shown(Earth()->WaterObjects);
        // The price is read before the purchase, which raises it. The extra half unit of energy
        // keeps rounding from losing one affordable unit.
        const float price = water->UnitPrice(), energy = price * (affordable + 0.5f);
        water->ForceSaveElements(owned);
        Wallet().BuyAmount = setting;
        Wallet().Energy = energy;

        BuyEngine()->CalculateObjects(water);
        EXPECT_EQ(Owned("Water") - owned, units);
        EXPECT_FLOAT_EQ(Wallet().Energy, std::max(0.f, energy - price * units));
        EXPECT_EQ(Shown(Earth()->WaterObjects) - shown, std::min(objects, 1)) << "one object a frame";
        Wait(0.5);
        EXPECT_EQ(Shown(Earth()->WaterObjects) - shown, objects);
        EXPECT_EQ(BuyEngine()->GetNode()->ChildCount(), 0) << "the host is gone";
    }
}

// Two grants of 100 are cut short, first by a room of 40 and then by a pool of 30 slots.
// Production grows by the 70 units really granted, as ForceSaveElements changes the count without
// touching production.
TEST_F(PlacementTest, AGrantIsFreeAndStopsAtTheEndOfThePoolOrTheRoom) {
    Open();
    const Ref<Element> water = Earth()->Elements[GameManager::kWater];
    const float energy = Wallet().Energy;
    water->ForceSaveElements(water->Limit() - 40);
    BuyEngine()->CalculateObjectsFree(water, 100);
    EXPECT_EQ(Owned("Water"), water->Limit());

    water->ForceSaveElements(0);
    water->Pool().resize(30);
    BuyEngine()->CalculateObjectsFree(water, 100);
    EXPECT_EQ(Owned("Water"), 30);
    EXPECT_FLOAT_EQ(Wallet().Production, 1 + water->ProductionOf(70));
    EXPECT_EQ(Wallet().Energy, energy);
    EXPECT_EQ(water->currentCostAdded, 0);
    EXPECT_EQ(water->NumberOfClicks(), 0);
}

TEST_F(PlacementTest, ABulkPurchaseIsBookedAtOnceAndCountedUpOverFrames) {
    Open();
    const Ref<AtmosphereElement> layer = Earth()->AtmosphereElements[0];
    const Ref<Image> button = layer->AddButton->GetNode()->Get<Image>();
    layer->SetDisasterMeter(0.5f);
    Wallet().Energy = 1e12f;
    Wallet().BuyAmount = 20;

    BuyEngine()->CalculateObjects(layer);
    // Right after the call the count is final, but the saved price is still 0 and the button takes
    // no taps. Code that reads the saved price must wait until the count-up has ended.
    EXPECT_EQ(layer->GetSavedElements(), 20);
    EXPECT_EQ(button->hitTest, false);
    EXPECT_EQ(layer->CurrentEnergyBoostCostAdded(), 0);
    Wait(1);
    EXPECT_EQ(button->color, Color::White());
    // Each unit lowers the meter by 0.005, so twenty take it from 0.5 to 0.4.
    EXPECT_NEAR(layer->DisasterMeter(), 0.4f, 1e-4);
    EXPECT_EQ(layer->CurrentEnergyBoostCostAdded(), layer->currentCostAdded);
    EXPECT_EQ(Shown(Earth()->ExoSphereObjects), 20);
    EXPECT_EQ(Earth()->lastEvent, LastEvent::UpgradeInProtection);
}

TEST_F(PlacementTest, ABoughtUnitRepaintsItsSlotAndClearsTheModelOffIt) {
    Open({{"Land", 1500}});
    const Ref<PreservationElement> plains = Earth()->PreservationElements[0];
    const Ref<Node> slot = plains->Pool()[0];
    const Ref<MeshRenderer> tile = slot->Get<MeshRenderer>();
    const Mat4 fit = tile->Fit();
    const Ref<Node> model = slot->AddChild("Model");
    Fund(1e6, 1);

    BuyEngine()->CalculateObjects(plains);
    Wait(1);
    EXPECT_EQ(tile->GetMaterial(), plains->Material);
    // The reference turns false once its node is destroyed, so this shows that the model is gone
    // and not merely hidden.
    EXPECT_FALSE(model);
    EXPECT_TRUE(tile->Fit() == fit) << "it has dropped into its place";
}

TEST_F(PlacementTest, AReshuffleChangesOnlyTheOrderOfOnePool) {
    Open();
    // These are copies taken before the shuffle; references would compare the lists with
    // themselves.
    const NodeList water = Earth()->ElementsNotActivated[0], land = Earth()->ElementsNotActivated[1];
    const Ref<Node> node = Scene::Add("Shuffler");
    node->Add<PopulateListOnThread>()->PopulateListForCreation(1, 0);
    // The worker removes its own node when it is done, and the new order is read only after that.
    ASSERT_TRUE(StepUntil([&] { return !node; }));
    EXPECT_TRUE(Earth()->ElementsNotActivated[0] == water);
    EXPECT_FALSE(Earth()->ElementsNotActivated[1] == land);
    EXPECT_TRUE(std::ranges::is_permutation(Earth()->ElementsNotActivated[1], land));
}

using MilestoneTest = EngineTest;

// Repeated calls with 60 catch up one step at a time through 5, 10, 25 and 50. At 99 nothing new
// is due, and at 160 the list takes 150 straight away, so 100 is never recorded.
TEST_F(MilestoneTest, EachPurchaseRecordsAtMostOneAndPassedFiftiesAreLost) {
    const std::pair<int, const char*> steps[] = {{3, "0"},
                                                 {60, "0,5"},
                                                 {60, "0,5,10"},
                                                 {60, "0,5,10,25"},
                                                 {60, "0,5,10,25,50"},
                                                 {99, "0,5,10,25,50"},
                                                 {160, "0,5,10,25,50,150"}};
    for (const auto& [clicks, saved] : steps) {
        Milestones::MarsCreationUpgrades_Fired.Record(clicks);
        EXPECT_EQ(Prefs::GetString("MarsCreationUpgrades_Fired"), saved);
    }
}

}  // namespace
