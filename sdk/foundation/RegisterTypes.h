#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the foundation's types known to scenes, configuration and discovery.
void RegisterFoundationTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
