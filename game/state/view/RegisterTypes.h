/*
 * Declares the function that registers the view components; the registry is passed by reference,
 * so a forward declaration is enough.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterViewTypes(engine::TypeRegistry& registry);

}  // namespace game
