/*
 * Describes the device to the server and picks the fitting parts out of its answers. GetPlatformID
 * is the base of most of it: the click targets a query offers and the store target a creative
 * receives both follow from the platform it names. The helpers keep no state of their own, but
 * they read the current configuration node, the installer's package name and the system's region
 * at each call, so results follow a change in those.
 */
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"

#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "sdk/crosspromo/platform/Plugin.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/SystemLocaleProvider.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::CrossPromo::WaterfallSource {

using Utils = CrossPromoWaterfallSourceUtils;

#ifdef NDEBUG
// NDEBUG is the standard macro that also turns assert off. A constant, unlike an #ifdef around the
// emulation code, keeps that code compiled in both kinds of build.
constexpr bool kIsDevelopmentBuild = false;
#else
constexpr bool kIsDevelopmentBuild = true;
#endif

std::string Utils::GetPlatformID() {
    using enum CrossPromoWaterfallSourceConfigNode::EmulatedStore;
    if (const auto node = CrossPromoWaterfallSourceConfigNode::Current();
        node->emulateTargetStore && kIsDevelopmentBuild) {
        switch (node->emulatedTargetStore) {
            case GooglePlay: return "android";
            case AmazonApps: return "amazon";
            case SamsungGalaxy: return "samsung";
        }
        // Reached when the stored setting holds a number that matches no store, since each case
        // above returns.
        throw ArgumentException(engine::Format("Could not match store {0}.", node->emulatedTargetStore));
    }
    // An installer other than Amazon's counts as "android", and so does an empty name, as for an
    // app that was not installed by a store.
    return PlatformBridge<PackageManager>().InstallerPackageName() == AmazonAppStoreBundleId ? "amazon" : "android";
}

std::vector<std::string> Utils::GetSupportedClickTargets() {
    const std::string platform = GetPlatformID();
    // Returns early so that "android" is not listed twice. On "amazon" the list is android,
    // amazon, web: Google Play targets stay acceptable there because ApplyAndroidStoreTarget can
    // fall back on them.
    if (platform == "android") return {"android", "web"};
    return {"android", platform, "web"};
}

std::string Utils::GetVendorBundleId() {
    // A known installer wins over an emulated store; the platform is asked for when the name is
    // empty.
    if (std::string installer = PlatformBridge<PackageManager>().InstallerPackageName(); !installer.empty())
        return installer;
    const std::string platform = GetPlatformID();
    if (platform == "amazon") return AmazonAppStoreBundleId;
    return platform == "samsung" ? SamsungGalaxyStoreBundleId : GooglePlayStoreBundleId;
}

CrossPromoWaterfallQuery Utils::NewQuery(const std::string& appId, const std::string& advertisingId,
                                         const std::string& idfv) {
    const std::string region = Metadata::SystemLocaleProvider::RegionInfo().TwoLetterISORegionName;
    const engine::PixelRect screen = engine::Window::Viewport();
    // One identifier fills both idfa and gaid, and one region both userCountry and userRegion. The
    // ad units are left for the caller to set. Designated initializers must keep the order in
    // which the struct declares its members.
    return {.productId = appId,
            .idfa = advertisingId,
            .idfv = idfv,
            .gaid = advertisingId,
            .userCountry = region,
            .userRegion = region,
            .resolution = {screen.width, screen.height},
            .osType = GetPlatformID(),
            .supportedClickTargets = GetSupportedClickTargets(),
            .deviceModel = engine::Device::Model()};
}

// The same words go out in a query and are looked for in the answer by GetQueueForAdUnit, so
// changing one changes both. More games has no case and gives "unknown" instead of throwing.
std::string Utils::GetAdUnitTypeString(AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return "embedded";
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded";
        case AdUnit::InteractiveIcon: return "interactiveIcons";
        default: return "unknown";
    }
}

const CrossPromoQueue* Utils::GetQueueForAdUnit(const CrossPromoWaterfallResponse& response, AdUnit adUnit) {
    // Takes the first queue whose name matches exactly. The pointer leads into the response, so it
    // is valid for as long as the response lives and its queues are not changed.
    const auto found = std::ranges::find(response.queues, GetAdUnitTypeString(adUnit), &CrossPromoQueue::adUnit);
    return found == response.queues.end() ? nullptr : &*found;
}

const QueueAsset* Utils::GetFromAssets(const std::vector<QueueAsset>& assets, std::string_view adUnitFormat) {
    for (const QueueAsset& asset : assets) {
        // Ignores case, unlike AssetsOf in QueueItemConverter.cpp. The result points into the
        // caller's vector.
        if (engine::EqualsIgnoreCase(asset.adUnitFormat, adUnitFormat)) return &asset;
    }
    return nullptr;
}

Urls Utils::UrisOf(const CrossPromoAnalytics::Items& items) {
    Urls uris;
    for (const CrossPromoAnalyticsItem& item : items) uris.push_back(item.uri);
    return uris;
}

bool Utils::ApplyAndroidStoreTarget(const CrossPromoClickTarget& targets, CreativeDetails& creative,
                                    const char* logPreamble) {
    // Returns true so that the lines below can copy a target and report success in one statement.
    const auto apply = [&](const CrossPromoAndroidTarget& target, const char* store) {
        creative.bundleId = target.bundleId;
        creative.vendorBundleId = store;
        creative.useDefaultPage = target.useDefaultPage;
        creative.storeUrl = target.url;
        creative.utmSource = target.utmSource;
        creative.ignoreWhitelist = target.ignoreWhitelist;
        return true;
    };
    const std::string platform = GetPlatformID();
    // The device's own store comes first. An "amazon" device whose answer has just a googlePlay
    // target gets that one, with Google Play as its vendor and a line in the log. With neither
    // target the creative is left untouched.
    if (platform == "amazon" && targets.amazonStore) return apply(*targets.amazonStore, AmazonAppStoreBundleId);
    if (platform == "samsung" && targets.samsungStore) return apply(*targets.samsungStore, SamsungGalaxyStoreBundleId);
    if (!targets.googlePlay) return false;
    if (platform != "android") {
        Log::InfoFormat(
            "{0} Source platform is {1}, but click targets for this platform were not included. Defaulting to Google "
            "Play Store.",
            logPreamble, platform);
    }
    return apply(*targets.googlePlay, GooglePlayStoreBundleId);
}

}  // namespace Velmora::CrossPromo::WaterfallSource
