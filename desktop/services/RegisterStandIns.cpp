/*
 * Adds the desktop replacements of the outside SDKs to the type registry in one call, and with
 * them ConsentScreen, the screen that ConsentStandIn opens.
 */
#include "desktop/services/RegisterStandIns.h"

#include "desktop/services/AnalyticsStandIns.h"
#include "desktop/services/AttributionStandIn.h"
#include "desktop/services/ConsentStandIn.h"
#include "desktop/services/DeviceStandIns.h"
#include "desktop/services/RemoteConfigStandIn.h"
#include "desktop/services/SocialStandIn.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace desktop {

void RegisterServiceStandIns(engine::TypeRegistry& registry) {
    // A new replacement has to join one of these lists to be registered here.
    registry.Add<ConsentStandIn, ConsentScreen, AgeSignalStandIn, AdvertisingIdStandIn, DisplayStandIn,
                 SystemSettingsStandIn>();
    registry.Add<AnalyticsStandIn, CrashReporterStandIn, RemoteConfigStandIn, AttributionStandIn, SocialStandIn>();
}

}  // namespace desktop
