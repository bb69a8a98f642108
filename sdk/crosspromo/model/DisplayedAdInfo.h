#pragma once

#include "sdk/crosspromo/model/AdData.h"

namespace Velmora::CrossPromo {

// The snapshot of one creative as shown at one placement. Copies share their tracking events.
class DisplayedAdInfo final : public IAdInfo, public CreativeDetails {
public:
    static DisplayedAdInfo FromAdData(const AdDataPtr& adData, std::string placement);
    // Null if the platform has registered no class for them.
    static std::shared_ptr<ITrackingEvents> GetPlatformTrackingEventsInstance(const AdDataPtr& adData);

    AdInfoPtr Copy() const { return std::make_shared<DisplayedAdInfo>(*this); }
    void AddTrackingParam(const std::string& key, const std::string& value) const;
    std::string ToString() const;

    std::string PlacementIdentifier() const override { return placementIdentifier; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string BundleId() const override { return bundleId; }
    std::string Deeplink() const override { return deeplink; }
    std::string DirectClickLink() const override { return directClickLink; }
    std::string StoreUrl() const override { return storeUrl; }
    std::string WebUrl() const override { return webUrl; }
    std::string VendorBundleId() const override { return vendorBundleId; }
    std::string UtmSource() const override { return utmSource; }
    std::string AppStoreId() const override { return appStoreId; }
    std::string AppStoreProductPageId() const override { return appStoreProductPageId; }
    Urls Clicks() const override;
    Urls Impressions() const override;
    std::shared_ptr<ITrackingEvents> TrackingEvents() const override { return trackingEvents; }

    std::string placementIdentifier;
    std::string promotedAppId;
    std::string promotedAppName;
    Urls clickTrackingUrls;  // these two serve only where there are no tracking events
    Urls impressionTrackingUrls;
    std::shared_ptr<ITrackingEvents> trackingEvents;
    bool isSplitAd = false;
    bool isMoreGames = false;
    AdDataPtr adData;
};

}  // namespace Velmora::CrossPromo
