/*
 * Supplies what the buildings of the second Mars stage need beyond the common stage logic: the
 * gates that lock them, the way batches are granted, and the screen each kind lives on. The kGates
 * table ties every requirement to a reader function and a list position; CheckUnfinished tests
 * those gates together with the price. Purchases and grants are passed to
 * EnableObjectsOnPlanetManager, which receives the building itself. Creation and preservation
 * buildings run the same steps and differ in their card template, parent and screen.
 */
#include "game/mars/buildings/ColonyBuilding.h"

#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/mars/GameManagerMars2.h"
#include "game/mars/MarsHud.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

using namespace engine;

namespace {

// Measures progress in finished stages, so a building under construction does not count its
// current stage. The position comes straight from kGates: 0 in the LandingPod row means the first
// entry of Elements, and reordering that list in the scene would make the gates read other
// buildings.
GateReading CreationStages(int position) {
    return GameManagerMars2::Instance()->Elements[position]->FinishedStages();
}

// The same reading for the other list, so position 0 here is the first preservation building, not
// the first creation one.
GateReading PreservationStages(int position) {
    return GameManagerMars2::Instance()->PreservationElements[position]->FinishedStages();
}

// Used by a single row, position 16, whose requirement is counted in units and not in finished
// stages. The reading is therefore put together by hand, from the click count and the key of the
// building's name.
GateReading HighwayUnits(int position) {
    const MarsElement2& highway = *GameManagerMars2::Instance()->Elements[position];
    return {static_cast<float>(highway.NumberOfClicks()), highway.ElementName_Key};
}

// In the order in which a locked card lists them.
constexpr GateRule kGates[] = {
    {"IsMarsUnlockedNeeded", "", &GatedElement::MarsIsUnlocked},
    {"IsMinimumHydroDomeRequred", "HydroDomeRequred", &PreservationStages, 0},
    {"IsMinimumAlgaeReactorRequred", "AlgaeReactorRequred", &PreservationStages, 1},
    {"IsMinimumOxyFarmRequred", "OxyFarmRequred", &PreservationStages, 2},
    {"IsMinimumAtmoProcessorRequred", "AtmoProcessorRequred", &PreservationStages, 3},
    {"IsMinimumFoodVaultRequred", "FoodVaultRequred", &PreservationStages, 4},
    {"IsMinimumLivestockDomeRequred", "LivestockDomeRequred", &PreservationStages, 5},
    {"IsMinimumIceStationRequred", "IceStationRequred", &PreservationStages, 6},
    {"IsMinimumWaterPlantRequred", "WaterPlantRequred", &PreservationStages, 7},
    {"IsMinimumReservoirRequred", "ReservoirRequred", &PreservationStages, 8},
    {"IsMinimumIrrigationNetRequred", "IrrigationNetRequred", &PreservationStages, 9},
    {"IsMinimumMossZoneRequred", "MossZoneRequred", &PreservationStages, 10},
    {"IsMinimumBioPlantLabRequred", "BioPlantLabRequred", &PreservationStages, 11},
    {"IsMinimumForestDomeRequred", "ForestDomeRequred", &PreservationStages, 12},
    {"IsMinimumLakeRequred", "LakeRequred", &PreservationStages, 13},
    {"IsMinimumGrassFieldRequred", "GrassFieldRequred", &PreservationStages, 14},
    {"IsMinimumTreeSectorRequred", "TreeSectorRequred", &PreservationStages, 15},
    {"IsMinimumOpenOxyZoneRequred", "OpenOxyZoneRequred", &PreservationStages, 16},
    {"IsMinimumGenLabRequred", "GenLabRequred", &PreservationStages, 17},
    {"IsMinimumWildlifeDomeRequred", "WildlifeDomeRequred", &PreservationStages, 18},
    {"IsMinimumPollinationNetRequred", "PollinationNetRequred", &PreservationStages, 19},
    {"IsMinimumMarsHospitalRequred", "MarsHospitalRequred", &PreservationStages, 20},
    {"IsMinimumUniHubRequred", "UniHubRequred", &PreservationStages, 21},
    {"IsMinimumGreenValleyRequred", "GreenValleyRequred", &PreservationStages, 22},
    {"IsMinimumLandingPodRequred", "LandingPodRequred", &CreationStages, 0},
    {"IsMinimumCargoLanderRequired", "CargoLanderRequired", &CreationStages, 1},
    {"IsMinimumRoverUnitRequired", "RoverUnitRequired", &CreationStages, 2},
    {"IsMinimumTempHabitatRequired", "TempHabitatRequired", &CreationStages, 3},
    {"IsMinimumCommunicationTowerRequired", "CommunicationTowerRequired", &CreationStages, 4},
    {"IsMinimumSolarFieldRequired", "SolarFieldRequired", &CreationStages, 5},
    {"IsMinimumDomeAlphaRequired", "DomeAlphaRequired", &CreationStages, 6},
    {"IsMinimumPowerPlantRequired", "PowerPlantRequired", &CreationStages, 7},
    {"IsMinimumOxygenUnitRequired", "OxygenUnitRequired", &CreationStages, 8},
    {"IsMinimumWaterExtractorRequired", "WaterExtractorRequired", &CreationStages, 9},
    {"IsMinimumFuelRefineryRequired", "FuelRefineryRequired", &CreationStages, 10},
    {"IsMinimumMiningHubRequired", "MiningHubRequired", &CreationStages, 11},
    {"IsMinimum_3DHubRequired", "_3DHubRequired", &CreationStages, 12},
    {"IsMinimumAICenterRequired", "AICenterRequired", &CreationStages, 13},
    {"IsMinimumLaunchPadRequired", "LaunchPadRequired", &CreationStages, 14},
    {"IsMinimumTransportHubRequired", "TransportHubRequired", &CreationStages, 15},
    {"IsMinimumMarsHighwayRequired", "MarsHighwayRequired", &HighwayUnits, 16},
    {"IsMinimumOrbitalStationRequired", "OrbitalStationRequired", &CreationStages, 17},
    {"IsMinimumCityCoreRequired", "CityCoreRequired", &CreationStages, 18},
};

}  // namespace

void ColonyBuilding::Describe(TypeBuilder<ColonyBuilding>& type) {
    type.Base<Building>();
    // The table is a template argument, so it has to stay a constant known at compile time. The
    // gates' fields are described from it, which spares them a line each here.
    Gates::Describe<kGates>(type);
}

// Reached through CheckElement only when the world is loaded and the building is not yet complete.
bool ColonyBuilding::CheckUnfinished() {
    const BuyTerms terms = Terms();
    // The gates come first on purpose: with the operands swapped, a lack of energy would skip
    // CheckGates altogether. Both are asked about the same amount, and the result goes back to the
    // caller of CheckElement.
    return EnableBuying(CheckGates(terms.Amount()) && terms.CanBuy(terms.Amount()));
}

void ColonyBuilding::GrantBatch(Payment payment) {
    if (payment == Payment::Video) {
        // A batch earned by a video goes through repeated buying, while any other payment grants
        // the whole batch in one call.
        BuyRepeatedly();
    } else {
        Grant(BatchSize());
    }
    // Done after either path, so a finger still held down from before does not carry on into
    // further purchases.
    UIManager::Instance()->ResetTapAndHold2();
}

// Creation

void MarsElement2::Initialize() {
    const auto ui = UIManagerMars2::Instance();
    // Has to run before the other loading steps, since they work on the card created here. The HUD
    // singleton of this stage must exist by then.
    CreateCard(ui->g_CreationTemplate, ui->t_CreationParent);
}

void MarsElement2::Purchase() {
    // Written out in each class because Ref(this) takes the static type of this; in the shared
    // base it would hand over a ColonyBuilding instead of the concrete kind.
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects2(Ref(this));
}

void MarsElement2::Grant(int units) {
    // Goes to the free counterpart of the purchase call and states the number of units, which a
    // purchase leaves out.
    EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree2(Ref(this), units);
}

void MarsElement2::BringIntoView() {
    // Tap-and-hold is reset before the screen changes under the player's finger.
    UIManager::Instance()->ResetTapAndHold2();
    UIManagerMars2::Instance()->OpenCreationScreen();
}

// Preservation

void MarsPreservationElement2::Initialize() {
    const auto ui = UIManagerMars2::Instance();
    // The card goes under the preservation parent, so it appears on the screen that BringIntoView
    // opens for this kind.
    CreateCard(ui->g_PreservationTemplate, ui->t_PreservationParent);
}

void MarsPreservationElement2::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects2(Ref(this));
}

void MarsPreservationElement2::Grant(int units) {
    // Here Ref(this) refers to a MarsPreservationElement2, so the call can tell it from a creation
    // building by type.
    EnableObjectsOnPlanetManager::Instance()->CalculateObjectsFree2(Ref(this), units);
}

void MarsPreservationElement2::BringIntoView() {
    UIManager::Instance()->ResetTapAndHold2();
    UIManagerMars2::Instance()->OpenPreservationScreen();
}

}  // namespace game
