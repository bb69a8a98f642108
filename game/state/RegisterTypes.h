/*
 * Declares the one function that registers the game state's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterStateTypes(engine::TypeRegistry& registry);

}  // namespace game
