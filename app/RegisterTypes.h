#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

// Makes the types of every layer, in their fixed order, known to scenes, configuration and discovery.
void RegisterTypes(engine::TypeRegistry& registry);

}  // namespace app
