/*
 * Registers the foundation's types by passing the one registry to the configuration, core, asset
 * and metadata groups in turn.
 */
#include "sdk/foundation/RegisterTypes.h"

#include "sdk/foundation/assets/RegisterAssetTypes.h"
#include "sdk/foundation/config/RegisterConfigTypes.h"
#include "sdk/foundation/core/RegisterCoreTypes.h"
#include "sdk/foundation/metadata/RegisterMetadataTypes.h"

namespace Velmora {

void RegisterFoundationTypes(engine::TypeRegistry& registry) {
    RegisterConfigTypes(registry);
    RegisterCoreTypes(registry);
    RegisterAssetTypes(registry);
    RegisterMetadataTypes(registry);
}

}  // namespace Velmora
