#pragma once

#include "sdk/services/attribution/AppsFlyerConfigNode.h"
#include "sdk/services/attribution/AppsFlyerListener.h"

namespace Velmora::Attribution {

// The bridge to the attribution SDK.
class AttributionBridge {
public:
    enum class MediationNetwork { IronSource, ApplovinMax, Custom, DirectMonetization, GoogleAdMob };

    struct PurchaseConnectorOptions {
        StoreKitVersion storeKitVersion = StoreKitVersion::SK1;
        bool sandbox = false;
        bool logSubscriptions = true;
        bool logInAppPurchases = true;
        bool validationCallbacks = true;
    };

    virtual ~AttributionBridge() = default;

    // Setting up and starting
    virtual void InitSdk(const std::string& devKey, const std::string& appId,
                         engine::Ref<AppsFlyerListener> listener) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SubscribeForDeepLink() = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void EnableTcfDataCollection(bool collect) = 0;
    virtual void SetSharingFilterForPartners(const std::vector<std::string>& partners) = 0;
    virtual void SetAdditionalData(const StringMap& data) = 0;
    virtual void SetAppInviteOneLinkId(const std::string& oneLinkId) = 0;
    virtual void StartSdk() = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;

    virtual std::string DeviceId() = 0;
    // Reads the text of a callback. Throws if it is malformed.
    virtual EventParameters ParseCallback(const std::string& text) = 0;
    virtual void SendEvent(const std::string& name, const StringMap& parameters) = 0;
    virtual void LogAdRevenue(const std::string& network, MediationNetwork mediation, const std::string& currency,
                              double revenue, const StringMap& parameters) = 0;

    // The purchase connector watches the store's transactions by itself, if the store's billing library is there.
    virtual bool HasBillingLibrary() = 0;
    virtual void StartPurchaseConnector(engine::Ref<AppsFlyerListener> listener,
                                        const PurchaseConnectorOptions& options) = 0;
};

}  // namespace Velmora::Attribution
