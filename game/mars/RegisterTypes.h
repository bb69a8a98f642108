/*
 * Declares the one call that registers the Mars types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterMarsTypes(engine::TypeRegistry& registry);

}  // namespace game
