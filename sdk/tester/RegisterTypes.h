#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the tester overlay's types known to scenes, configuration and discovery.
void RegisterTesterTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
