/*
 * Passes the same registry to the service, ad and cross-promotion groups, so all three join the
 * module that the caller opened.
 */
#include "desktop/RegisterTypes.h"

#include "desktop/ads/MediationStandIn.h"
#include "desktop/crosspromo/CrossPromoStandIns.h"
#include "desktop/services/RegisterStandIns.h"

namespace desktop {

void RegisterTypes(engine::TypeRegistry& registry) {
    RegisterServiceStandIns(registry);
    RegisterAdStandIns(registry);
    RegisterCrossPromoStandIns(registry);
}

}  // namespace desktop
