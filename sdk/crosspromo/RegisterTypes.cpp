/*
 * Adds the cross-promotion types to the registry that the caller passes in, group by group: the
 * service with its configuration and tester panel, the waterfall source, the click and impression
 * targets, the ad providers, the icon layouts and the samples.
 */
#include "sdk/crosspromo/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/CrossPromoTesterGUIFoldout.h"
#include "sdk/crosspromo/icons/InteractiveIconsUiOverlay.h"
#include "sdk/crosspromo/icons/InteractiveIconsUiSingleDisplay.h"
#include "sdk/crosspromo/providers/CrossPromoProviders.h"
#include "sdk/crosspromo/samples/SampleAdButtons.h"
#include "sdk/crosspromo/samples/SampleNativeAdVideoPlayer.h"
#include "sdk/crosspromo/tracking/ClickTargets.h"
#include "sdk/crosspromo/tracking/ImpressionTargets.h"
#include "sdk/crosspromo/tracking/TrackingEvents.h"
#include "sdk/crosspromo/units/MoreGames.h"
#include "sdk/crosspromo/waterfall/CrossPromoWaterfallSource.h"

namespace Velmora {

// Add takes its types as template arguments, so a new type needs both its header above and a place
// in one of these lists.
void RegisterCrossPromoTypes(engine::TypeRegistry& registry) {
    using namespace CrossPromo;
    using namespace AdvertisementsProvider;
    using namespace InteractiveIconsUI;
    namespace moreGames = AdvertisementsProvider::MoreGames;

    registry.Add<CrossPromoService, CrossPromoConfigNode, CrossPromoTesterGUIFoldout>();
    registry.Add<WaterfallSource::CrossPromoWaterfallSource, WaterfallSource::CrossPromoWaterfallSourceConfigNode>();
    // No preprocessor condition surrounds the Android and web types, so their declarations must be
    // there on whichever platform this is built for.
    registry.Add<Android::AdFilterAndroid, Android::TrackingEventsAndroid, Android::ClickTargetAndroid, ClickTargetWeb,
                 EngineWebRequestImpressionTarget, DefaultImpressionTarget>();

    registry.Add<CrossPromoBannerProvider, CrossPromoInterstitialProvider, CrossPromoRewardedProvider>();
    registry
        .Add<moreGames::IMoreGamesAdResult, moreGames::MoreGamesController, moreGames::CrossPromoMoreGamesProvider>();

    registry.Add<InteractiveIconsUiOverlay, InteractiveIconsUiSingleDisplay, IconContainer, SafeArea>();
    // The samples and the mock are registered in the same unconditional way as the types above.
    registry.Add<Samples::SampleNativeAdVideoPlayer, Samples::SampleAdButtons, MockUI::FullScreenHideMoreGamesMock>();
}

}  // namespace Velmora
