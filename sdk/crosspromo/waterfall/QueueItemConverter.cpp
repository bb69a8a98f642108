/*
 * Turns a queue from the server into waterfall entries that can be shown, leaving out the ads that
 * cannot. Convert goes through the items, ConvertToWaterfallEntry checks one and fills in its
 * entry, and ContentsOf picks the assets that suit the ad unit. The ad unit, queue name, campaign,
 * banner page and orientation belong to the converter, so one converter serves one such
 * combination. An ad is dropped with a line in the log, by an empty result or an exception, and
 * the others go on.
 */
#include "sdk/crosspromo/waterfall/QueueItemConverter.h"

#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::WaterfallSource {
namespace {

using Utils = CrossPromoWaterfallSourceUtils;

// These names are compared exactly, case included, with an asset's adUnitFormat.
constexpr const char* EmbeddedVideoFormat = "hdEmbeddedFormat";
constexpr const char* HdBannerFormat = "hdBannerFormat";
constexpr const char* SdBannerFormat = "sdBannerFormat";
constexpr const char* HtmlInterstitialFormat = "htmlInterstitialFormat";
constexpr const char* VideoInterstitialFormat = "videoInterstitialFormat";
constexpr const char* HtmlRewardedFormat = "htmlRewardedFormat";
constexpr const char* VideoRewardedFormat = "videoRewardedFormat";
constexpr const char* kLandscapeSuffix = "Landscape";  // of the four above
constexpr const char* GifInteractiveIconsFormat = "gifInteractiveIconFormat";
constexpr const char* BigInteractiveIconsFormat = "bigInteractiveIconsFormat";
constexpr const char* SmallInteractiveIconsFormat = "smallInteractiveIconsFormat";

// Those of the first format that has any.
std::vector<Asset> AssetsOf(const QueueItem& item, std::initializer_list<std::string> formats) {
    std::vector<Asset> assets;
    for (const std::string& format : formats) {
        for (const QueueAsset& asset : item.assets) {
            if (asset.adUnitFormat == format) assets.push_back(Utils::CreateFromQueueModel(asset));
        }
        // Keeps formats from mixing, so their order is an order of preference. With one HD and two
        // SD banners the result is the HD one; with no HD banner it is both SD ones.
        if (!assets.empty()) break;
    }
    return assets;
}

// Repeats the page for each asset. Without media the result is empty even if there is a page, and
// the ad is then skipped.
std::vector<Content> EachIn(const std::optional<Asset>& page, const std::vector<Asset>& media) {
    std::vector<Content> contents;
    for (const Asset& asset : media) contents.push_back({page, asset});
    return contents;
}

// Splits the clicks by openInForeground. From A in the background and B and C in the foreground,
// clickUrls gets A, directClickLink gets B, and C is not used, since there is room for one direct
// link.
void ApplyAnalytics(const CrossPromoAnalytics& analytics, WaterfallEntry& entry) {
    analytics.RequireLists();
    entry.impressionUrls = Utils::UrisOf(*analytics.onImpression);
    for (const CrossPromoAnalyticsItem& click : *analytics.onClick) {
        if (!click.openInForeground) {
            entry.clickUrls.push_back(click.uri);
        } else if (entry.directClickLink.empty()) {
            entry.directClickLink = click.uri;
        }
    }
}

}  // namespace

std::vector<WaterfallEntry> QueueItemConverter::Convert(const CrossPromoQueue& queue) const {
    std::vector<WaterfallEntry> entries;
    for (const auto& item : queue.queue) {
        // Inside the loop, so that an exception, such as one from reading the analytics, costs one
        // ad and not the rest of the queue.
        try {
            if (!item) {
                Log::WarningFormat("{0} Malformed ad during processing. Queue returned missing element.", LogPreamble);
            } else if (auto entry = ConvertToWaterfallEntry(*item)) {
                entries.push_back(std::move(*entry));
            }
        } catch (const std::exception& error) {
            Log::WarningFormat("{0} Malformed ad metadata. The ad will be skipped. Error: {1}", LogPreamble, error);
        }
    }
    return entries;
}

std::optional<WaterfallEntry> QueueItemConverter::ConvertToWaterfallEntry(const QueueItem& item) const {
    if (item.assets.empty()) {
        Log::WarningFormat(
            "{0} Malformed ad during processing id: {1}. The ad does not contain assets, therefore it cannot be "
            "displayed and will be skipped.",
            LogPreamble, item.productId);
        return std::nullopt;
    }
    WaterfallEntry entry;
    entry.contents = ContentsOf(item);
    // The ad has assets, but none in a format that this ad unit uses. The test must stay ahead of
    // the next one, because all_of is true for an empty range.
    if (entry.contents->empty()) {
        Log::WarningFormat(
            "{0} The entry does not have video content! The entry will be skipped. ProductName: {1}. ProductId: {2} ",
            LogPreamble, item.productName, item.productId);
        return std::nullopt;
    }
    // One invalid content drops the whole entry, not just that content.
    if (!std::ranges::all_of(*entry.contents, &Content::IsValid)) {
        Log::WarningFormat(
            "{0} The entry has malformed data. The entry will be skipped. ProductName: {1}. ProductId: {2}",
            LogPreamble, item.productName, item.productId);
        return std::nullopt;
    }
    // Analytics are optional: an ad without them is kept and has no tracking addresses.
    if (item.analytics) ApplyAnalytics(*item.analytics, entry);
    // Has to run before the lines below: internalId is a copy of the bundleId set here, and
    // DefaultUtm steps in when the chosen target brought no utmSource.
    if (!Utils::ApplyAndroidStoreTarget(item.clickTargets, entry, LogPreamble)) {
        Log::ErrorFormat(
            "{0} There is missing a click target. The entry will be skipped! ProductName: {1}. ProductId: {2}",
            LogPreamble, item.productName, item.productId);
        return std::nullopt;
    }

    entry.adUnit = adUnit;
    entry.targetPlacement = queueName;
    entry.campaignId = campaignId;
    entry.internalId = entry.bundleId;
    entry.displayName = item.productName;
    entry.creativeId = item.creativeId;
    entry.creativeName = item.creativeName;
    entry.deeplink = item.deeplink;
    entry.mediaType = "app";
    // A banner carries its page address here as well as in its contents.
    if (adUnit == AdUnit::Banner) entry.creationId = bannerHtmlContainer;
    if (item.clickTargets.appStore) entry.appStoreProductPageId = item.clickTargets.appStore->productPageId;
    if (item.clickTargets.web) entry.webUrl = item.clickTargets.web->url;
    if (entry.utmSource.empty()) entry.utmSource = DefaultUtm;
    return entry;
}

std::vector<Content> QueueItemConverter::ContentsOf(const QueueItem& item) const {
    const Asset container{bannerHtmlContainer};
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return EachIn(std::nullopt, AssetsOf(item, {EmbeddedVideoFormat}));
        case AdUnit::Banner: return EachIn(container, AssetsOf(item, {HdBannerFormat, SdBannerFormat}));
        case AdUnit::Interstitial: return FullscreenContentsOf(item, HtmlInterstitialFormat, VideoInterstitialFormat);
        case AdUnit::Rewarded: return FullscreenContentsOf(item, HtmlRewardedFormat, VideoRewardedFormat);
        case AdUnit::InteractiveIcon:
            return EachIn(container, AssetsOf(item, {GifInteractiveIconsFormat, BigInteractiveIconsFormat,
                                                     SmallInteractiveIconsFormat}));
        // Other ad units, more games among them, get no contents, so the caller skips the ad.
        default: return {};
    }
}

// Pages pair up with videos; a page that promotes several games also stands alone.
std::vector<Content> QueueItemConverter::FullscreenContentsOf(const QueueItem& item, const std::string& pageFormat,
                                                              const std::string& videoFormat) const {
    // In landscape "htmlInterstitialFormatLandscape" is tried before "htmlInterstitialFormat";
    // otherwise both names in a list are the same. Pages and videos fall back separately, so
    // landscape pages may meet videos of the plain format.
    const std::string suffix = isLandscape ? kLandscapeSuffix : "";
    const std::vector<Asset> pages = AssetsOf(item, {pageFormat + suffix, pageFormat});
    const std::vector<Asset> videos = AssetsOf(item, {videoFormat + suffix, videoFormat});

    std::vector<Content> contents;
    // Pairs by position up to the shorter list: three pages and two videos give two contents, and
    // the third page is used just if a flag below lets it stand alone.
    for (std::size_t i = 0; i < std::min(pages.size(), videos.size()); ++i) contents.push_back({pages[i], videos[i]});
    for (const Asset& page : pages) {
        // AssetInfo can be read because these pages come from CreateFromQueueModel, which fills it
        // in.
        if (page.AssetInfo->isSplitScreen) contents.push_back({page});
    }
    for (const Asset& page : pages) {
        // More-games pages stand alone in interstitials, not in rewarded ads. One such page with
        // one video gives two contents in an interstitial, the pair and the page, but just the
        // pair when rewarded. A page with both flags is added by both loops.
        if (page.AssetInfo->isMoreGames && adUnit == AdUnit::Interstitial) contents.push_back({page});
    }
    return contents;
}

}  // namespace Velmora::CrossPromo::WaterfallSource
