#pragma once

#include "sdk/crosspromo/waterfall/WireFormats.h"

namespace Velmora::CrossPromo::WaterfallSource {

inline constexpr const char* LogPreamble = "[CPWaterfallSource]";

// Turns the items of one unit's queue into creatives. A bad item is logged and left out.
struct QueueItemConverter {
    static constexpr const char* DefaultUtm = "tarnwick_crosspromo";

    std::vector<WaterfallEntry> Convert(const CrossPromoQueue& queue) const;

    AdUnit adUnit = AdUnit::EmbeddedSquare;
    std::string campaignId;
    std::string queueName;
    std::string bannerHtmlContainer;
    bool isLandscape = false;

private:
    std::optional<WaterfallEntry> ConvertToWaterfallEntry(const QueueItem& item) const;
    std::vector<Content> ContentsOf(const QueueItem& item) const;
    std::vector<Content> FullscreenContentsOf(const QueueItem& item, const std::string& pageFormat,
                                              const std::string& videoFormat) const;
};

}  // namespace Velmora::CrossPromo::WaterfallSource
