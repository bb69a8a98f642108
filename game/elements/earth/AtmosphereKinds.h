/*
 * Gives each atmosphere layer the keys under which the old save kept its price and its objects;
 * all behaviour but one helper comes from AtmosphereElement.
 */
#pragma once

#include "engine/core/Random.h"
#include "game/elements/earth/AtmosphereElement.h"

// The layers, from the outermost inwards, in the order of GameManager::AtmosphereElements.
namespace game {

struct ExoSphere final : AtmosphereElement {
    // With no third value tapLog stays empty, and AddElement then logs no tap for this layer. The
    // price key is used in Initialize, the objects key in LoadAndSetElement.
    ExoSphere() : AtmosphereElement({"CurrentExoSphereEnergyBoostCostAdded", "ExoSphereObjects"}) {}

    // Any one object of the pool.
    engine::Ref<engine::Node> GetGOAvailable() const { return Pool()[engine::Random::Range(0, Pool().Count())]; }
};

struct ThermoSphere final : AtmosphereElement {
    ThermoSphere() : AtmosphereElement({"CurrentThermoSphereEnergyBoostCostAdded", "ThermoSphereObjects", "Thermo"}) {}
};

struct MesoSphere final : AtmosphereElement {
    MesoSphere() : AtmosphereElement({"CurrentMesoSphereEnergyBoostCostAdded", "MesoSphereObjects", "Meso"}) {}
};

struct StratoSphere final : AtmosphereElement {
    StratoSphere() : AtmosphereElement({"CurrentStratoSphereEnergyBoostCostAdded", "StratoSphereObjects", "Strato"}) {}
};

struct TropoSphere final : AtmosphereElement {
    TropoSphere() : AtmosphereElement({"CurrentTropoSphereEnergyBoostCostAdded", "TropoSphereObjects", "Tropo"}) {}
};

}  // namespace game
