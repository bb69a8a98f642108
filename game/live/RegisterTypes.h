/*
 * Declares the live registration; the forward declaration is enough for a reference.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterLiveTypes(engine::TypeRegistry& registry);

}  // namespace game
