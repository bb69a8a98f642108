/*
 * Declares the attribution service and holds its controllers as plain members, so they live and
 * die with it. Start requests go to lifecycle_, conversion and deep link getters read from
 * attributionData_, and the event calls use the platform bridge. Some controllers refer to each
 * other or to the service, which makes the order of the members part of the design.
 */
#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/attribution/AppsFlyerCustomerUserIdController.h"
#include "sdk/services/attribution/AppsFlyerPurchaseConnectorController.h"
#include "sdk/services/attribution/AppsFlyerSdkLifecycleController.h"

namespace Velmora::Attribution {

// Attribution. Its start goes through the customer user id, the SDK's initialisation, the purchase connector, consent
// and the additional data, each in a controller of its own.
class AppsFlyerService final : public CoreService, public IAttributionService {
public:
    static void Describe(engine::TypeBuilder<AppsFlyerService>& type);

    // Called from outside and also by OnCustomerUserIdResolved. A call that comes before the
    // customer user id is settled has no effect beyond a log line, since the SDK is not
    // initialised yet.
    void StartAttributionProvider() override { lifecycle_.StartAttributionProvider(); }
    bool IsAttributionProviderStarted() const override { return lifecycle_.IsAttributionProviderStarted(); }
    std::string UniqueDeviceId() const override;
    void SetCustomUserId(const std::string& customUserId) override;
    void SetAdditionalData(const StringMap& additionalData) override;

    ConversionStatus ConversionDataStatus() const override { return *attributionData_.conversionDataStatus; }
    std::optional<EventParameters> ConversionData() const override { return *attributionData_.conversionData; }
    DeepLinkStatus DeepLinkDataStatus() const override { return *attributionData_.deepLinkDataStatus; }
    std::optional<EventParameters> DeepLinkData() const override { return *attributionData_.deepLinkData; }

    void SendEvent(const std::string& eventName, const StringMap& parameters) override;
    void TrackPurchase(double revenue, const std::string& currency, const std::string& contentId) override;
    void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId,
                             const std::string& purchaseSource) override;
    void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation, double revenue,
                      const std::string& revenueCurrency, const StringMap& revenueParameters) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    // Can run while OnInitialize is still going on, if the id is known at once.
    void OnCustomerUserIdResolved(const std::string& customerUserId);
    void SetUserInviteAttribution() const;

    std::shared_ptr<AppsFlyerConfigNode> configNode_;
    AppsFlyerCustomerUserIdController customerUserId_;
    AppsFlyerAdditionalDataController additionalData_;
    // Receives the service while it is still being constructed, so the controller's constructor
    // must not call into it.
    AppsFlyerAttributionDataController attributionData_{*this};
    AppsFlyerPurchaseConnectorController purchaseConnector_;
    // Has to stay below additionalData_ and attributionData_: members are built in the order of
    // declaration and destroyed in reverse, so the two references it keeps are valid for its whole
    // life.
    AppsFlyerSdkLifecycleController lifecycle_{additionalData_, attributionData_};
};

}  // namespace Velmora::Attribution
