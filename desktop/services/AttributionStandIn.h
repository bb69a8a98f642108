/*
 * Declares the desktop implementation of the attribution bridge. Its state is the listener given
 * to InitSdk and the wish for a deep link, and both are used when the answer to StartSdk arrives.
 * InitSdk therefore has to come before that answer for anything to be reported.
 */
#pragma once

#include "sdk/services/attribution/AttributionBridge.h"

namespace desktop {

// Stands in for the attribution SDK. Its start is answered with the conversion data and the deep link of the settings.
class AttributionStandIn final : public Velmora::Attribution::AttributionBridge {
public:
    using Listener = engine::Ref<Velmora::Attribution::AppsFlyerListener>;

    static void Describe(engine::TypeBuilder<AttributionStandIn>& type);

    void InitSdk(const std::string& devKey, const std::string& appId, Listener listener) override;
    void SetCustomerUserId(const std::string& id) override;
    // This leaves no record and calls nobody. AnswerStart looks at the flag, and nothing here
    // resets it.
    void SubscribeForDeepLink() override { wantsDeepLink_ = true; }
    void SetIsDebug(bool debug) override;
    void EnableTcfDataCollection(bool collect) override;
    void SetSharingFilterForPartners(const std::vector<std::string>& partners) override;
    void SetAdditionalData(const Velmora::StringMap& data) override;
    void SetAppInviteOneLinkId(const std::string& oneLinkId) override;
    void StartSdk() override;
    void UpdateServerUninstallToken(const std::string& token) override;

    std::string DeviceId() override;
    Velmora::EventParameters ParseCallback(const std::string& text) override;
    void SendEvent(const std::string& name, const Velmora::StringMap& parameters) override;
    void LogAdRevenue(const std::string& network, MediationNetwork mediation, const std::string& currency,
                      double revenue, const Velmora::StringMap& parameters) override;

    bool HasBillingLibrary() override;
    void StartPurchaseConnector(Listener listener, const PurchaseConnectorOptions& options) override;

private:
    void AnswerStart();

    // Unset until InitSdk, which AnswerStart checks for before it reports.
    Listener listener_;
    bool wantsDeepLink_ = false;
};

}  // namespace desktop
