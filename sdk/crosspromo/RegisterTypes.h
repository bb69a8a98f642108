#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Makes the cross-promotion types known to scenes, configuration and discovery.
void RegisterCrossPromoTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
