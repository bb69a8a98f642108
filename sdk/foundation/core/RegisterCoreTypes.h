#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The start-up nodes, the slots of Core with the classes shipped for them, and the facade's components.
void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
