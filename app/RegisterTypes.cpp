/*
 * Hands one registry to each layer in turn, opening a named module before the layer adds its
 * types. Each layer's function receives what BeginModule returns for its own name. The engine
 * comes first and the desktop last, so moving a line here changes start-up behaviour and not just
 * layout.
 */
#include "app/RegisterTypes.h"

#include "desktop/RegisterTypes.h"
#include "engine/RegisterTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterTypes.h"
#include "sdk/advertising/RegisterTypes.h"
#include "sdk/crosspromo/RegisterTypes.h"
#include "sdk/foundation/RegisterTypes.h"
#include "sdk/legacy/RegisterTypes.h"
#include "sdk/revenue/RegisterTypes.h"
#include "sdk/services/RegisterTypes.h"
#include "sdk/tester/RegisterTypes.h"

namespace app {

// Discovery follows this order. It is what starts remote configuration before advertising.
void RegisterTypes(engine::TypeRegistry& registry) {
    // These are separate statements because the order matters: passed as arguments to one call,
    // they would be evaluated in an unspecified order.
    engine::RegisterTypes(registry.BeginModule("Engine"));
    Velmora::RegisterFoundationTypes(registry.BeginModule("Core"));
    Velmora::RegisterServiceTypes(registry.BeginModule("Services"));
    Velmora::RegisterAdvertisingTypes(registry.BeginModule("Advertising"));
    Velmora::RegisterRevenueTypes(registry.BeginModule("Revenue"));
    Velmora::RegisterLegacyTypes(registry.BeginModule("Legacy"));
    Velmora::RegisterCrossPromoTypes(registry.BeginModule("CrossPromo"));
    Velmora::RegisterTesterTypes(registry.BeginModule("Tester"));
    game::RegisterTypes(registry.BeginModule("Game"));
    desktop::RegisterTypes(registry.BeginModule("Desktop"));
}

}  // namespace app
