/*
 * Forward-declares the registry, so that includers are spared its full header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterMetadataTypes(engine::TypeRegistry& registry);

}  // namespace Velmora
