/*
 * Stands between outside announcements and the trackers, which do the counting and sending
 * themselves. Custom impressions and purchases enter through the public overrides, while the
 * private Bind methods cover remote configuration, purchases, conversion data and advertising. The
 * trackers are shared objects held in public members, so a reader must allow for null before the
 * start. Subscriptions hang on one separate object and can thus be ended together, without
 * touching the trackers.
 */
#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/revenue/AdImpressionTracking.h"
#include "sdk/revenue/BasicAnalyticsTracking.h"
#include "sdk/revenue/IapRevenueTracking.h"

namespace Velmora::Advertisements {
class IAdUnitControllerBase;
}

namespace Velmora::BusinessLogic {

// Feeds the three trackers with what advertising, the store, attribution and remote configuration announce.
class BusinessLogicService final : public CoreService, public IBusinessLogicService {
public:
    static constexpr const char* RewardedAdType = "rewarded";
    static constexpr const char* InterstitialAdType = "interstitial";
    static constexpr const char* BannerAdType = "banner";

    static void Describe(engine::TypeBuilder<BusinessLogicService>& type);

    void TrackCustomAdImpression(const Advertisements::IAdImpressionInfo& adImpressionInfo) override;
    void TrackCustomPurchase(double revenue, const std::string& currency, const std::string& contentId) override;
    // The purchase tracker is itself the data source, so a caller shares its ownership and may
    // keep it longer than the service does. The result is null for as long as the tracker is.
    std::shared_ptr<IPurchaseDataSource> PurchaseStatus() const override { return iapRevenueTracking; }

    // Null until the service has started.
    std::shared_ptr<IapRevenueTracking> iapRevenueTracking;
    std::shared_ptr<AdImpressionTracking> adImpressionTracking;
    std::shared_ptr<BasicAnalyticsTracking> analyticsTracking;

private:
    void OnInitialize() override;
    // Ends the subscriptions by dropping the object they belong to. The trackers stay, so
    // PurchaseStatus goes on answering afterwards.
    void OnDeinitialize() override { bindings_.reset(); }

    void BindRemoteConfig();
    void ApplyConfiguration();
    void BindPurchases();
    void TrackPurchase(const char* notification, const InAppPurchases::Purchase& purchase);
    void BindConversionData();
    void BindAdvertising();
    template <class Controller>
    void BindFullscreenAd(Controller& controller, std::string adType, std::string logName);
    void TrackClick(const Advertisements::IAdUnitControllerBase& controller, const std::string& logName);

    ConfigNodePtr configNode_;
    Firebase::RemoteValues remoteConfig_;
    // Every subscription is made in this object's name, and so ends with it.
    std::shared_ptr<engine::Object> bindings_;
};

}  // namespace Velmora::BusinessLogic
