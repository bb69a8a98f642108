/*
 * Turns the cross-promotion settings into decisions: which server to ask and for which ad units.
 * ServiceUrl picks the address, and the more-games address goes through it too, so both queries
 * follow the same switch. QueriesFor ties an ad unit to its flag, and GetSupportedAdUnits runs
 * through it to build the list of names for the server.
 */
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceConfigNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/crosspromo/CrossPromoConfigNode.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSourceUtils.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::WaterfallSource {

using namespace Tools::ConfigurationValidator;

// Pairs a name with a member for each setting. The name is a separate string, so renaming a member
// does not rename the setting, and a new member stays undescribed until it is added here.
void CrossPromoWaterfallSourceConfigNode::Describe(engine::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type) {
    using Self = CrossPromoWaterfallSourceConfigNode;
    type.Base<ConfigNode, IPreBuildValidatedDataAsset>()
        .Field("useProductionServer", &Self::useProductionServer)
        .Field("customServerUrl", &Self::customServerUrl)
        .Field("queryForBanners", &Self::queryForBanners)
        .Field("queryForEmbeddedSquare", &Self::queryForEmbeddedSquare)
        .Field("queryForInterstitials", &Self::queryForInterstitials)
        .Field("queryForRewarded", &Self::queryForRewarded)
        .Field("queryForMoreGames", &Self::queryForMoreGames)
        .Field("queryForInteractiveIcons", &Self::queryForInteractiveIcons)
        .Field("useDifferentAppIdInEditor", &Self::useDifferentAppIdInEditor)
        .Field("applicationIdentifier", &Self::applicationIdentifier)
        .Field("editorIdfa", &Self::editorIdfa)
        .Field("bannerHtmlContainer", &Self::bannerHtmlContainer)
        .Field("emulateTargetStore", &Self::emulateTargetStore)
        .Field("emulatedTargetStore", &Self::emulatedTargetStore);
}

std::shared_ptr<CrossPromoWaterfallSourceConfigNode> CrossPromoWaterfallSourceConfigNode::Current() {
    return Core::Config()->GetConfigNode<CrossPromoWaterfallSourceConfigNode>(ConfigNodeKey);
}

std::vector<ValidationResult> CrossPromoWaterfallSourceConfigNode::ValidatePrebuild() const {
    // Looks at the switch alone: with production off the warning comes even when customServerUrl
    // is filled in.
    if (useProductionServer) return {};
    return {{ValidationSeverity::Warning,
             "Production server usage is disabled. Ensure you have a valid server URL set up."}};
}

std::string CrossPromoWaterfallSourceConfigNode::ServiceUrl() const {
    // The switch wins over a custom address that is still filled in. With it off, an empty
    // customServerUrl leads back to production, so the result is not empty in either case.
    if (useProductionServer) return ProductionServerUrl;
    if (!customServerUrl.empty()) return customServerUrl;
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return ProductionServerUrl;
}

bool CrossPromoWaterfallSourceConfigNode::QueriesFor(AdUnit adUnit) const {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return queryForEmbeddedSquare;
        case AdUnit::Banner: return queryForBanners;
        case AdUnit::Interstitial: return queryForInterstitials;
        case AdUnit::Rewarded: return queryForRewarded;
        case AdUnit::MoreGames: return queryForMoreGames;
        case AdUnit::InteractiveIcon: return queryForInteractiveIcons;
    }
    // Reached by a value that has no case above, which is thus an error and not an ad unit that is
    // switched off. The call must not return, as no result follows it.
    ThrowUnknownAdUnit(adUnit);
}

std::vector<std::string> CrossPromoWaterfallSourceConfigNode::GetSupportedAdUnits() const {
    using enum AdUnit;
    std::vector<std::string> names;
    // The order here is the order of the names. With the default flags the result is banner,
    // embedded, rewarded, interstitial, interactiveIcons; with these five flags off it is empty. A
    // unit added here also needs a case in GetAdUnitTypeString, or it goes out as "unknown".
    for (const AdUnit unit : {Banner, EmbeddedSquare, Rewarded, Interstitial, InteractiveIcon}) {
        if (QueriesFor(unit)) names.push_back(CrossPromoWaterfallSourceUtils::GetAdUnitTypeString(unit));
    }
    return names;
}

}  // namespace Velmora::CrossPromo::WaterfallSource
