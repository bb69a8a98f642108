/*
 * Declares the registration call for the presentation types, with the registry only
 * forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPresentationTypes(engine::TypeRegistry& registry);

}  // namespace game
