/*
 * Declares the placement registration; the forward declaration is enough for a reference.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPlacementTypes(engine::TypeRegistry& registry);

}  // namespace game
