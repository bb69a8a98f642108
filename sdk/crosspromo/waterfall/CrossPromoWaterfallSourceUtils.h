#pragma once

#include "sdk/crosspromo/waterfall/WireFormats.h"

namespace Velmora::CrossPromo::WaterfallSource {

// What the queue query and the more-games query share.
class CrossPromoWaterfallSourceUtils {
public:
    // The device. Its platform is "android", "amazon" or, when emulated, "samsung".
    static std::string GetPlatformID();
    static std::vector<std::string> GetSupportedClickTargets();
    [[deprecated("A creative names its own store.")]] static std::string GetVendorBundleId();
    // A query that says who asks, but not yet for what.
    static CrossPromoWaterfallQuery NewQuery(const std::string& appId, const std::string& advertisingId,
                                             const std::string& idfv);

    // Answers. The lookups give null for what is not there.
    static std::string GetAdUnitTypeString(AdUnit adUnit);
    static const CrossPromoQueue* GetQueueForAdUnit(const CrossPromoWaterfallResponse& response, AdUnit adUnit);
    static const QueueAsset* GetFromAssets(const std::vector<QueueAsset>& assets, std::string_view adUnitFormat);
    static Asset CreateFromQueueModel(const QueueAsset& queueAsset) { return {queueAsset.url, "", queueAsset}; }
    static Urls UrisOf(const CrossPromoAnalytics::Items& items);
    // Copies the target for this device's store, or else Google Play's, into a creative. False if it has neither.
    static bool ApplyAndroidStoreTarget(const CrossPromoClickTarget& targets, CreativeDetails& creative,
                                        const char* logPreamble);
};

}  // namespace Velmora::CrossPromo::WaterfallSource
