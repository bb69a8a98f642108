/*
 * Declares the one call that registers the second Earth's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterWorld2Types(engine::TypeRegistry& registry);

}  // namespace game
