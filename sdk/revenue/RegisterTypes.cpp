/*
 * Lists the revenue types for the registry in one call; a new type that configuration or discovery
 * should find has to be added here.
 */
#include "sdk/revenue/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/revenue/BusinessLogicAttributionAdditionalDataSource.h"
#include "sdk/revenue/BusinessLogicFoldout.h"
#include "sdk/revenue/BusinessLogicService.h"

namespace Velmora {

void RegisterRevenueTypes(engine::TypeRegistry& registry) {
    using namespace BusinessLogic;
    registry.Add<BusinessLogicService, BusinessLogicConfigNode, BusinessLogicAttributionAdditionalDataSource,
                 BusinessLogicFoldout>();
}

}  // namespace Velmora
