/*
 * Adds the asset service, its configuration node and the types of that configuration to a
 * registry, in one chain of calls.
 */
#include "sdk/foundation/assets/RegisterAssetTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/foundation/assets/AssetsService.h"

namespace Velmora {

void RegisterAssetTypes(engine::TypeRegistry& registry) {
    using namespace Assets;
    registry.Add<IAssetsService, AssetsService, AssetsConfigNode, AssetsConfig>()
        .Add<AssetsServerConfig, AssetsResource, AssetsResourceVariant>();
}

}  // namespace Velmora
