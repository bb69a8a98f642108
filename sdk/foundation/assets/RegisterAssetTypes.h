/*
 * Declares the function that puts the asset types into a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterAssetTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
