/*
 * Supplies what sets a second-stage protection building apart: its gates, card, locked look and
 * purchase call. The gates read finished stages of other buildings from GameManagerMars2, so its
 * two element lists must be filled, in the expected order, before a gate is read. While the card
 * is locked, its requirement text passes through FindAndReplaceElement to get the building names
 * in the player's language.
 */
#include "game/mars/buildings/MarsAtmosphereElement2.h"

#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/mars/GameManagerMars2.h"
#include "game/mars/MarsHud.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

// Reads finished stages, not units: a building with two stages complete and a third half done
// reads as 2.
GateReading CreationStages(int position) {
    return GameManagerMars2::Instance()->Elements[position]->FinishedStages();
}

GateReading ProtectionStages(int position) {
    return GameManagerMars2::Instance()->AtmosphereElements[position]->FinishedStages();
}

// The last column is a position in the list that the rule's function reads, so 3 means one
// building under CreationStages and another under ProtectionStages. Reordering either manager list
// would silently point these gates at other buildings.
constexpr GateRule kGates[] = {
    {"IsMinimumTempHabitatRequired", "MinimumTempHabitatRequired", &CreationStages, 3},
    {"IsMinimumRadiationShieldGeneratorRequired", "MinimumRadiationShieldGeneratorRequired", &ProtectionStages, 0},
    {"IsMinimumDustStormBarrierWallRequired", "MinimumDustStormBarrierWallRequired", &ProtectionStages, 1},
    {"IsMinimumMagneticFieldGeneratorRequired", "MinimumMagneticFieldGeneratorRequired", &ProtectionStages, 2},
    {"IsMinimumClimateStabilizationTowerRequired", "MinimumClimateStabilizationTowerRequired", &ProtectionStages, 3},
    {"IsMinimumAtmosphericPressureRegulatorRequired", "MinimumAtmosphericPressureRegulatorRequired", &ProtectionStages,
     4},
    {"IsMinimumMeteorDefenseCannonRequired", "MinimumMeteorDefenseCannonRequired", &ProtectionStages, 5},
    {"IsMinimumOrbitalDefenseSatelliteRequired", "MinimumOrbitalDefenseSatelliteRequired", &ProtectionStages, 6},
};

}  // namespace

void MarsAtmosphereElement2::Describe(TypeBuilder<MarsAtmosphereElement2>& type) {
    type.Base<Building>();
    Gates::Describe<kGates>(type);
}

void MarsAtmosphereElement2::Initialize() {
    const auto ui = UIManagerMars2::Instance();
    CreateCard(ui->g_ProtectionTemplate, ui->t_ProtectionParent);
}

Sprite MarsAtmosphereElement2::LockedIcon() const {
    return GameManager::Instance()->DisableElementIcon;
}

// Each pair holds the English wording to look for and the text key that replaces it. A building
// that gets a gate above needs its name here too.
std::string MarsAtmosphereElement2::FindAndReplaceElement(std::string text) {
    static constexpr Phrase kNames[] = {
        {"Temp Habitat", "Temp_Habitat"},
        {"Radiation Shield Generator", "Radiation_Shield_Generator"},
        {"Dust Storm Barrier Wall", "Dust_Storm_Barrier_Wall"},
        {"Magnetic Field Generator", "Magnetic_Field_Generator"},
        {"Climate Stabilization Tower", "Climate_Stabilization_Tower"},
        {"Atmospheric Pressure Regulator", "Atmospheric_Pressure_Regulator"},
        {"Meteor Defense Cannon", "Meteor_Defense_Cannon"},
        {"Orbital Defense Satellite", "Orbital_Defense_Satellite"},
    };
    return Localise(std::move(text), kNames);
}

void MarsAtmosphereElement2::Purchase() {
    EnableObjectsOnPlanetManager::Instance()->CalculateObjects2(Ref(this));
}

}  // namespace game
