#pragma once

namespace engine {
class TypeRegistry;
}

namespace desktop {

// Makes the desktop stand-ins known to scenes, configuration and discovery.
void RegisterTypes(engine::TypeRegistry& registry);

}  // namespace desktop
