/*
 * Declares the single call that registers the mini-games' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterMiniGameTypes(engine::TypeRegistry& registry);

}  // namespace game
