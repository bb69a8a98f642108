/*
 * Adds the placement manager and the component that reshuffles slot pools to the type registry, in
 * one call.
 */
#include "game/elements/placement/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"
#include "game/elements/placement/PopulateListOnThread.h"

namespace game {

void RegisterPlacementTypes(engine::TypeRegistry& registry) {
    registry.Add<EnableObjectsOnPlanetManager, PopulateListOnThread>();
}

}  // namespace game
