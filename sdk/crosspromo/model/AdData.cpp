/*
 * Turns a waterfall entry into a queued creative and answers for the content whose turn it is.
 * Downloads report back through SetLocalUri, which is what makes assets ready. Tracking addresses
 * get their asset parameters when asked for, so they follow the rotation.
 */
#include "sdk/crosspromo/model/AdData.h"

#include "engine/core/Format.h"

namespace Velmora::CrossPromo {

bool Content::IsValid() const {
    // A page without an address spoils the content, even beside a good video.
    if (HtmlAsset && HtmlAsset->RemoteUri.empty()) return false;
    return IsSplitAd() || IsMoreGames() || (VideoAsset && !VideoAsset->RemoteUri.empty());
}

std::map<std::string, std::string> Content::RemoteAssets() const {
    std::map<std::string, std::string> addresses;
    if (HtmlAsset) addresses[HtmlAssetKey] = HtmlAsset->RemoteUri;
    if (VideoAsset) addresses[VideoAssetKey] = VideoAsset->RemoteUri;
    return addresses;
}

AdDataPtr AdData::FromWaterfallEntry(const WaterfallEntry& entry) {
    auto ad = std::make_shared<AdData>();
    // Copies just the shared base part of the entry.
    static_cast<CreativeDetails&>(*ad) = entry;
    ad->internalIdentifier = entry.internalId;
    ad->name = entry.displayName;
    ad->impressionUrlsRaw = entry.impressionUrls;
    ad->clickUrlsRaw = entry.clickUrls;
    if (entry.contents) ad->contents = *entry.contents;
    if (ad->contents.empty() && entry.contentAssetsUrl) {
        // A copy, since the lookup below inserts an empty address if the key is missing.
        auto addresses = *entry.contentAssetsUrl;
        ad->contents.push_back({Asset{entry.hostAssetUrl}, Asset{addresses[Content::VideoAssetKey]}});
    }
    if (ad->vendorBundleId.empty()) ad->vendorBundleId = GooglePlayStoreBundleId;
    return ad;
}

void AdData::RotateContent() {
    // With three contents, index 2 goes back to 0.
    if (!contents.empty()) ContentIndex = (ContentIndex + 1) % contents.size();
}

void AdData::SetLocalUri(const std::string& remoteUrl, const std::string& localUrl) {
    for (Content& content : contents) {
        for (std::optional<Asset>* asset : {&content.HtmlAsset, &content.VideoAsset}) {
            if (*asset && (*asset)->RemoteUri == remoteUrl) (*asset)->LocalUri = localUrl;
        }
    }
}

std::string AdData::AdditionalAssetParams() const {
    const std::optional<AssetInfo> info = Video().AssetInfo;
    if (!info) return {};
    // Identifier 12 and name run give "&af_ad_id=12&af_ad=run", which continues a query that the
    // address already has.
    return engine::Format("&{0}={1}&{2}={3}", AssetIdParam, info->assetId, AssetUnitFormatParam, info->originalName);
}

Urls AdData::WithAssetParams(Urls urls) const {
    for (std::string& url : urls) url += AdditionalAssetParams();
    return urls;
}

}  // namespace Velmora::CrossPromo
