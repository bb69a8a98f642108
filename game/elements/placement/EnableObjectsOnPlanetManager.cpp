/*
 * Starts each purchase routine on a host component of its own, which NewHost adds to a child node
 * of the manager.
 */
#include "game/elements/placement/EnableObjectsOnPlanetManager.h"

namespace game {

void EnableObjectsOnPlanetManager::EnableObjects(game::EnableObjects::Objects objects) {
    StartRoutine(NewHost()->EnableObjectsSmoothly(std::move(objects), false));
}

engine::Ref<EnableObjects> EnableObjectsOnPlanetManager::NewHost() {
    return GetNode()->AddChild("Purchase")->Add<game::EnableObjects>();
}

}  // namespace game
