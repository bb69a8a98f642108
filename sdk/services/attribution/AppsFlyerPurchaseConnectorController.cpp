/*
 * Starts the SDK's purchase connector if the config, the billing library and the listener allow
 * it, and tells the service when a manual purchase event would count a purchase twice. Both
 * decisions read the config node, so Initialize has to come before InitAppsFlyerPurchaseConnector.
 */
#include "sdk/services/attribution/AppsFlyerPurchaseConnectorController.h"

#include "sdk/foundation/host/Platform.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/attribution/AttributionBridge.h"

namespace Velmora::Attribution {

void AppsFlyerPurchaseConnectorController::InitAppsFlyerPurchaseConnector(
    const engine::Ref<AppsFlyerListener>& listener) const {
    constexpr const char* kName = "AppsFlyerPurchaseConnectorController";
    constexpr const char* kStep = "InitAppsFlyerPurchaseConnector";
    auto& sdk = PlatformBridge<AttributionBridge>();
    if (!configNode_->usePurchaseConnector) {
        Log::WarningFormat(
            "{0} :: {1} :: Purchase Connector will not be initialized, because Purchase Connector is turned off in "
            "Config Node.",
            kName, kStep);
    } else if (!sdk.HasBillingLibrary()) {
        Log::InfoFormat(
            "{0} :: {1} :: BillingClientStateListener Not Exist, tracking In App Purchases will not be possible.",
            kName, kStep);
    } else if (!listener) {
        Log::WarningFormat(
            "{0} :: {1} :: Purchase Connector will not be initialized, because AppsFlyer Listener is not available.",
            kName, kStep);
    } else {
        sdk.StartPurchaseConnector(listener, {configNode_->storeKitVersion, configNode_->purchaseConnectorSandbox});
    }
}

// With the connector on, iOS gives true, Android gives true unless the store variant is one of the
// four below, and a platform outside iOS, Android and Amazon gives false. Without a config node
// the answer is false, so manual events go out.
bool AppsFlyerPurchaseConnectorController::ShouldSkipManualPurchaseEvent(int platform) const {
    using enum StoreVariants::Store;
    if (!configNode_ || !configNode_->usePurchaseConnector) return false;
    if (platform != Platform::Android && platform != Platform::Amazon) return platform == Platform::iOS;
    const auto store = configNode_->storeVariant;
    // For these four stores manual events are still sent.
    return store != amazon && store != samsung && store != huawei && store != xiaomi;
}

}  // namespace Velmora::Attribution
