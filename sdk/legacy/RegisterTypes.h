#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the legacy facade and its tester panel known to scenes and discovery.
void RegisterLegacyTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
