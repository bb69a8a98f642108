/*
 * Registers the cross-promotion settings for reflection, looks up the active node, fills in a
 * missing waterfall source and maps an ad unit to its settings. The service fetches the node
 * through Current and reads a unit's settings through Of. Both Of and the service's controller
 * lookup end in ThrowUnknownAdUnit, so a bad unit fails with the same message in either place.
 */
#include "sdk/crosspromo/CrossPromoConfigNode.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::CrossPromo {

void AdUnitConfiguration::Describe(engine::TypeBuilder<AdUnitConfiguration>& type) {
    type.Field("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier)
        .Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
}

void EmbeddedSquareAdUnitConfiguration::Describe(engine::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type) {
    using Self = EmbeddedSquareAdUnitConfiguration;
    // The shared fields are described by the base struct, so just the added ones are listed.
    type.Base<AdUnitConfiguration>()
        .Field("behaviourOnClick", &Self::behaviourOnClick)
        .Field("nextVideoDelay", &Self::nextVideoDelay);
}

void CrossPromoConfigNode::Describe(engine::TypeBuilder<CrossPromoConfigNode>& type) {
    using Self = CrossPromoConfigNode;
    type.Base<ConfigNode>()
        .Field("waterfallsSource", &Self::waterfallsSource)
        .Field("prepareQueuesOnInit", &Self::prepareQueuesOnInit)
        .Field("waterfallsRefreshDelayHours", &Self::waterfallsRefreshDelayHours)
        .Field("embeddedSquareConfiguration", &Self::embeddedSquareConfiguration)
        .Field("bannerConfiguration", &Self::bannerConfiguration)
        .Field("interstitialConfiguration", &Self::interstitialConfiguration)
        .Field("rewardedConfiguration", &Self::rewardedConfiguration)
        .Field("moreGamesConfiguration", &Self::moreGamesConfiguration)
        .Field("interactiveIconsConfiguration", &Self::interactiveIconsConfiguration)
        .Field("iosSchemaTranslationUrl", &Self::iosSchemaTranslationUrl)
        .Field("maximumConcurrentDownloads", &Self::maximumConcurrentDownloads)
        .Field("editorEventBehaviour", &Self::editorEventBehaviour)
        .Field("additionalQueues", &Self::additionalQueues);
}

std::shared_ptr<CrossPromoConfigNode> CrossPromoConfigNode::Current() {
    return Core::Config()->GetConfigNode<CrossPromoConfigNode>(ConfigKey);
}

bool CrossPromoConfigNode::Validate() {
    // Taken before the default is filled in, since empty() would be false afterwards. The result
    // is thus true just when the source was missing and has been replaced.
    const bool lacksSource = waterfallsSource.empty();
    if (lacksSource) waterfallsSource = DefaultCrossPromoWaterfallSourceType;
    return lacksSource;
}

// The reference points into this node, so it is valid only as long as the node lives. The embedded
// square's larger struct comes back as its base, without a copy.
const AdUnitConfiguration& CrossPromoConfigNode::Of(AdUnit adUnit) const {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return embeddedSquareConfiguration;
        case AdUnit::Banner: return bannerConfiguration;
        case AdUnit::Interstitial: return interstitialConfiguration;
        case AdUnit::Rewarded: return rewardedConfiguration;
        case AdUnit::MoreGames: return moreGamesConfiguration;
        case AdUnit::InteractiveIcon: return interactiveIconsConfiguration;
    }
    // Reached only by a value outside the six cases. The function does not return, so no fallback
    // result is needed.
    ThrowUnknownAdUnit(adUnit);
}

void ThrowUnknownAdUnit(AdUnit adUnit) {
    throw ArgumentException(engine::Format("The value {0} is out of range. Parameter name: adUnit", adUnit));
}

}  // namespace Velmora::CrossPromo
