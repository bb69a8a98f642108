/*
 * Joins the attribution controllers into one service and turns purchase and ad revenue calls into
 * AppsFlyer events. OnInitialize gives the controllers the config and their callbacks. Once the
 * customer user id is settled, its callback initialises the SDK, sets up the purchase connector
 * and asks for the start. The lifecycle controller then calls back just before the SDK starts, to
 * set the additional data and invite link, and again afterwards, to announce the start.
 */
#include "sdk/services/attribution/AppsFlyerService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/Platform.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/analytics/IFirebaseService.h"
#include "sdk/services/attribution/AttributionBridge.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

namespace Velmora::Attribution {
namespace {

constexpr const char* kName = "AppsFlyerService";

AttributionBridge& Sdk() {
    return PlatformBridge<AttributionBridge>();
}

// Values are text, since the map holds strings, and the quantity is fixed at 1. A purchase of
// "gems" in USD gives af_currency "USD", af_quantity "1" and af_content_id "gems", with the whole
// amount in af_revenue.
StringMap PurchaseParameters(double revenue, const std::string& currency, const std::string& contentId) {
    return {{"af_currency", currency},
            {"af_revenue", engine::ToText(revenue)},
            {"af_quantity", "1"},
            {"af_content_id", contentId}};
}

// An empty result means the SDK has no matching network, and LogAdRevenue then drops the revenue
// with a warning.
std::optional<AttributionBridge::MediationNetwork> NetworkOf(AdRevenueMediation mediation) {
    using Network = AttributionBridge::MediationNetwork;
    switch (mediation) {
        // LevelPlay is ironSource's mediation platform, hence the different name.
        case AdRevenueMediation::LevelPlay: return Network::IronSource;
        case AdRevenueMediation::AppLovinMax: return Network::ApplovinMax;
        case AdRevenueMediation::Custom: return Network::Custom;
        case AdRevenueMediation::Direct: return Network::DirectMonetization;
        case AdRevenueMediation::AdMob: return Network::GoogleAdMob;
        default: return std::nullopt;
    }
}

}  // namespace

void AppsFlyerService::Describe(engine::TypeBuilder<AppsFlyerService>& type) {
    type.Base<CoreService, IAttributionService>()
        .Attribute(RequiredServices<Privacy::IConsentService, Privacy::IAdvertisingIdService,
                                    Metadata::IApplicationMetadataService, Engine::IEngineHostService>())
        .Attribute(InitializeAfterServices<Firebase::IFirebaseService, Firebase::IFirebaseMessagingService,
                                           GameServices::IGameServicesService>());
}

// The order matters: customerUserId_ comes last because it can call back before its Initialize
// returns, for instance when the player is already logged in. That callback uses lifecycle_ and
// purchaseConnector_, which need their config by then.
void AppsFlyerService::OnInitialize() {
    configNode_ = Core::Config()->GetConfigNode<AppsFlyerConfigNode>(AppsFlyerConfigNode::ConfigKey);
    const auto willStart = [this](const StringMap& data) {
        SetAdditionalData(data);
        SetUserInviteAttribution();
    };
    const auto started = [this] {
        Log::InfoFormat("{0} :: {1}", kName, "AttributionProviderStarted");
        AttributionProviderStarted();
    };
    additionalData_.Initialize(configNode_);
    lifecycle_.Initialize(configNode_, {willStart, started});
    purchaseConnector_.Initialize(configNode_);
    customerUserId_.Initialize(configNode_, [this](const std::string& id) { OnCustomerUserIdResolved(id); });
}

void AppsFlyerService::OnDeinitialize() {
    // Goes first, so that no login or timeout can ask the lifecycle controller to initialise the
    // SDK while it is being taken down.
    customerUserId_.Deinitialize();
    lifecycle_.Deinitialize();
}

void AppsFlyerService::OnCustomerUserIdResolved(const std::string& customerUserId) {
    // False if the SDK was already initialised; a second id then neither sets up the connector nor
    // asks for a start again.
    if (!lifecycle_.InitializeSdk(customerUserId)) return;
    // Needs the listener, which exists only after InitializeSdk.
    purchaseConnector_.InitAppsFlyerPurchaseConnector(lifecycle_.Listener());
    // May only begin the wait for consent; the lifecycle controller then carries on by itself.
    StartAttributionProvider();
}

void AppsFlyerService::SetUserInviteAttribution() const {
    // Needs both the switch and a link id; with either missing the SDK is left without an invite
    // link.
    if (!configNode_->userInviteAttribution || configNode_->oneLinkId.empty()) return;
    Log::InfoFormat("{0} :: {1} :: {2}", kName, "SetUserInviteAttribution", configNode_->oneLinkId);
    Sdk().SetAppInviteOneLinkId(configNode_->oneLinkId);
}

std::string AppsFlyerService::UniqueDeviceId() const {
    return Sdk().DeviceId();
}

void AppsFlyerService::SetCustomUserId(const std::string& customUserId) {
    // The start state is passed along so that an id arriving too late is turned away instead of
    // reaching the callback.
    customerUserId_.SetCustomUserId(customUserId, lifecycle_.IsStartingOrStarted());
}

void AppsFlyerService::SetAdditionalData(const StringMap& additionalData) {
    // An empty map stops here and does not reach the SDK, so it cannot replace parameters set
    // earlier.
    if (additionalData.empty())
        return Log::WarningFormat("{0} :: {1} :: Additional data is empty.", kName, "SetAdditionalData");
    Log::InfoFormat("{0} :: {1} :: Setting  '{2}' additional data parameters.", kName, "SetAdditionalData",
                    additionalData.size());
    Sdk().SetAdditionalData(additionalData);
}

void AppsFlyerService::SendEvent(const std::string& eventName, const StringMap& parameters) {
    Sdk().SendEvent(eventName, parameters);
}

void AppsFlyerService::TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) {
    // The connector reports these purchases by itself, so sending one here as well would count its
    // revenue twice.
    if (purchaseConnector_.ShouldSkipManualPurchaseEvent(Platform::Current())) return;
    SendEvent("af_purchase", PurchaseParameters(revenue, currency, contentId));
}

// Sent whatever the connector does, because the connector covers only store purchases. The
// separate event name and the purchase_source parameter keep these apart from af_purchase.
void AppsFlyerService::TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId,
                                           const std::string& purchaseSource) {
    StringMap parameters = PurchaseParameters(revenue, currency, contentId);
    parameters["purchase_source"] = purchaseSource;
    SendEvent("af_custom_purchase", parameters);
}

void AppsFlyerService::LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation,
                                    double revenue, const std::string& revenueCurrency,
                                    const StringMap& revenueParameters) {
    if (const auto network = NetworkOf(mediation)) {
        return Sdk().LogAdRevenue(monetizationNetwork, *network, revenueCurrency, revenue, revenueParameters);
    }
    Log::WarningFormat("{0} :: {1} :: AppsFlyer will not log ad revenue for mediation type other.", kName,
                       "LogAdRevenue");
}

}  // namespace Velmora::Attribution
