#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the services' types known to scenes, configuration and discovery.
void RegisterServiceTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
