#pragma once

#include "sdk/crosspromo/model/IAd.h"

namespace Velmora::CrossPromo::Android {

// Opens a promoted game's page in a store, or the game itself.
class AndroidStore {
public:
    static constexpr const char* kGooglePlayHost = "play.store.example";
    static constexpr const char* kAmazonHost = "amazon.store.example";

    static void OpenStore(const IAdInfo& adInfo) {
        OpenStore(adInfo.BundleId(), adInfo.VendorBundleId(), adInfo.UtmSource());
    }
    static void OpenStore(const std::string& bundleId, const std::string& vendorBundleId, const std::string& utmSource);
    static void OpenStore(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode);
    static void OpenAppDirectly(const std::string& bundleId);

    // Throws ArgumentException for an unknown store.
    static std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                    const std::string& utmSource);
};

}  // namespace Velmora::CrossPromo::Android
