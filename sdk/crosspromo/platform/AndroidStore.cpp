/*
 * Hands store pages, deeplinks and installed games to the platform's store plugin. For a store
 * page the link is first built by GetStoreLink from the game, the store's own bundle id and an
 * optional campaign source. Nothing is kept between calls.
 */
#include "sdk/crosspromo/platform/AndroidStore.h"

#include "engine/os/Device.h"
#include "sdk/crosspromo/model/AdData.h"
#include "sdk/crosspromo/platform/Plugin.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::CrossPromo::Android {

// The third argument picks the overload. A string literal there would convert to bool and choose
// the deeplink version, so pass utmSource as a std::string.
void AndroidStore::OpenStore(const std::string& bundleId, const std::string& vendorBundleId,
                             const std::string& utmSource) {
    Log::InfoFormat("[CP] Opening using store details {0}", bundleId);
    // For an unknown store GetStoreLink throws before Open runs, so nothing is opened.
    PlatformBridge<StorePlugin>().Open(vendorBundleId, GetStoreLink(bundleId, vendorBundleId, utmSource));
}

void AndroidStore::OpenStore(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode) {
    Log::InfoFormat("[CP] Opening using deeplink {0}", deeplink);
    PlatformBridge<StorePlugin>().OpenDeeplinkWithIntent(vendorBundleId, deeplink, overlayMode,
                                                         engine::AppInfo::kIdentifier);
}

void AndroidStore::OpenAppDirectly(const std::string& bundleId) {
    PlatformBridge<StorePlugin>().OpenAppDirectly(bundleId);
}

std::string AndroidStore::GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                       const std::string& utmSource) {
    using engine::Concat;
    // With "com.a.b" and "promo" this is "com.a.b&utm_source=promo", which Google Play's link
    // takes after "id="; an empty source adds nothing.
    const std::string game = bundleId + (utmSource.empty() ? "" : "&utm_source=" + utmSource);
    if (vendorBundleId == AmazonAppStoreBundleId) return Concat("https://", kAmazonHost, "/gp/mas/dl/android?p=", game);
    if (vendorBundleId == GooglePlayStoreBundleId)
        return Concat("https://", kGooglePlayHost, "/store/apps/details?id=", game);
    if (vendorBundleId == SamsungGalaxyStoreBundleId) return "samsungapps://ProductDetail/" + game;
    throw ArgumentException("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

}  // namespace Velmora::CrossPromo::Android
