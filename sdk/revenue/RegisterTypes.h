#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes revenue analytics known to configuration and discovery.
void RegisterRevenueTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
