#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the advertising types known to scenes, configuration and discovery.
void RegisterAdvertisingTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
