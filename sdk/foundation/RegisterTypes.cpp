#include "sdk/foundation/RegisterTypes.h"

#include "sdk/foundation/config/RegisterConfigTypes.h"
#include "sdk/foundation/core/RegisterCoreTypes.h"

namespace Velmora {

void RegisterFoundationTypes(engine::TypeRegistry& registry) {
    RegisterConfigTypes(registry);
    RegisterCoreTypes(registry);
}

}  // namespace Velmora
