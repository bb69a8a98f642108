#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The foundation's types for configuration and for logging.
void RegisterConfigTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
