/*
 * Declares the step that registers the element classes and their slider.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterElementTypes(engine::TypeRegistry& registry);

}  // namespace game
