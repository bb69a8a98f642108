#pragma once

#include <map>
#include <optional>

#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"

namespace Velmora::CrossPromo {

inline constexpr const char* GooglePlayStoreBundleId = "com.android.vending";
inline constexpr const char* AmazonAppStoreBundleId = "com.amazon.venezia";
inline constexpr const char* SamsungGalaxyStoreBundleId = "com.sec.android.app.samsungapps";

struct AssetInfo {
    std::string adUnitFormat;
    std::string assetId;
    std::string originalName;
    std::string size;
    bool isSplitScreen = false;
    bool isMoreGames = false;
};

// One file of a creative.
struct Asset {
    std::string RemoteUri;
    std::string LocalUri;  // empty until it is downloaded
    std::optional<CrossPromo::AssetInfo> AssetInfo;
};

// One showable variant of a creative: a page, a clip or picture, or both.
struct Content {
    static constexpr const char* HtmlAssetKey = "Html";
    static constexpr const char* VideoAssetKey = "video";

    bool IsSplitAd() const { return HtmlAsset && HtmlAsset->AssetInfo && HtmlAsset->AssetInfo->isSplitScreen; }
    bool IsMoreGames() const { return HtmlAsset && HtmlAsset->AssetInfo && HtmlAsset->AssetInfo->isMoreGames; }
    bool IsValid() const;
    std::map<std::string, std::string> RemoteAssets() const;

    std::optional<Asset> HtmlAsset;
    std::optional<Asset> VideoAsset;
};

// What stays the same about a creative on its way from the server to a click.
struct CreativeDetails {
    std::string creationId;
    std::string mediaType;
    std::string campaignId;
    std::string creativeId;
    std::string creativeName;

    std::string bundleId;
    std::string vendorBundleId;
    std::string appStoreId;
    std::string appStoreProductPageId;
    bool useDefaultPage = false;
    bool ignoreWhitelist = false;  // shown even if the game is installed

    std::string deeplink;
    std::string directClickLink;
    std::string storeUrl;
    std::string webUrl;
    std::string alternativeClickUrl;
    std::string utmSource;
};

// A creative as the waterfall source delivers it.
struct WaterfallEntry : CreativeDetails {
    AdUnit adUnit = AdUnit::EmbeddedSquare;
    std::string targetPlacement;
    std::string internalId;
    std::string displayName;
    Urls impressionUrls;
    Urls clickUrls;

    // A source gives either the contents, or the two addresses of a single one.
    std::optional<std::vector<Content>> contents;
    std::string hostAssetUrl;
    std::optional<std::map<std::string, std::string>> contentAssetsUrl;
};

// A creative in a queue. Its contents take turns, and every question is about the current one.
class AdData : public CreativeDetails {
public:
    static constexpr const char* AssetIdParam = "af_ad_id";
    static constexpr const char* AssetUnitFormatParam = "af_ad";

    static std::shared_ptr<AdData> FromWaterfallEntry(const WaterfallEntry& entry);

    // Null without contents.
    const Content* CurrentContent() const { return contents.empty() ? nullptr : &contents[ContentIndex]; }
    void RotateContent();
    bool IsSplit() const { return CurrentContent() && CurrentContent()->IsSplitAd(); }
    bool IsMoreGames() const { return CurrentContent() && CurrentContent()->IsMoreGames(); }

    // The host is the page, and the content what it plays. What is missing has no address, and counts as ready.
    std::string remoteHostAssetUrl() const { return Host().RemoteUri; }
    std::string localHostAssetUrl() const { return Host().LocalUri; }
    std::string remoteContentAssetUrl() const { return Video().RemoteUri; }
    std::string localContentAssetUrl() const { return Video().LocalUri; }
    bool HostAssetReady() const { return remoteHostAssetUrl().empty() || !localHostAssetUrl().empty(); }
    bool ContentAssetReady() const { return remoteContentAssetUrl().empty() || !localContentAssetUrl().empty(); }
    // Gives a downloaded file to every asset, of any content, that has this address.
    void SetLocalUri(const std::string& remoteUrl, const std::string& localUrl);

    // The raw addresses with the video's identifier and name appended.
    std::string AdditionalAssetParams() const;
    Urls ClickUrls() const { return WithAssetParams(clickUrlsRaw); }
    Urls ImpressionUrls() const { return WithAssetParams(impressionUrlsRaw); }

    std::string internalIdentifier;
    std::string name;
    std::vector<Content> contents;
    std::size_t ContentIndex = 0;
    Urls impressionUrlsRaw;
    Urls clickUrlsRaw;

private:
    Asset Host() const { return CurrentContent() ? CurrentContent()->HtmlAsset.value_or(Asset()) : Asset(); }
    Asset Video() const { return CurrentContent() ? CurrentContent()->VideoAsset.value_or(Asset()) : Asset(); }
    Urls WithAssetParams(Urls urls) const;
};
using AdDataPtr = std::shared_ptr<AdData>;

}  // namespace Velmora::CrossPromo
