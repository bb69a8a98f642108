/*
 * Adds the advertising classes to the type registry, through which they are found and created by
 * type. AdvertisementsService depends on this: its result interfaces, their controllers and the
 * configured selectors are all reached through reflection. The order of the entries can matter,
 * because some searches take the first match.
 */
#include "sdk/advertising/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/advertising/AdvertisementsService.h"
#include "sdk/advertising/appopen/AppOpenAdsController.h"
#include "sdk/advertising/appopen/AppOpenAdsService.h"
#include "sdk/advertising/controllers/BannerController.h"
#include "sdk/advertising/controllers/FullscreenControllers.h"
#include "sdk/advertising/dummy/DummyProviders.h"
#include "sdk/advertising/google/GoogleMobileAdsService.h"
#include "sdk/advertising/levelplay/LevelPlayProviders.h"
#include "sdk/advertising/levelplay/LevelPlayUserJourneyService.h"
#include "sdk/advertising/panels/AdServiceFoldouts.h"
#include "sdk/advertising/panels/AdvertisementsFoldout.h"
#include "sdk/advertising/panels/LevelPlayFoldouts.h"
#include "sdk/advertising/selectors/FirstReadySelector.h"
#include "sdk/advertising/selectors/pattern/PatternSelector.h"
#include "sdk/advertising/selectors/pattern/PatternSelectorConfigNode.h"

namespace Velmora {

void RegisterAdvertisingTypes(engine::TypeRegistry& registry) {
    using namespace Advertisements;
    using namespace AppOpen;
    using namespace Dummy;
    using namespace GoogleMobileAds;
    using namespace LevelPlay;
    using namespace Selectors;

    // A kind of ad needs its interface here and its controller in the next call. With either one
    // missing, GetAdResultTypes leaves the kind out.
    registry.Add<IBannerAdResult, IInterstitialAdResult, IRewardedAdResult, IAppOpenAdResult>();
    registry.Add<BannerController, InterstitialController, RewardedController, AppOpenAdsController>();
    // The configuration names a selector by its class. A name that is not known gives the kind's
    // default selector, so a new selector has to be added here before it can be chosen.
    registry.Add<PatternSelector, FirstReadySelector, CrossPromoFirstSelector, CrossPromoLastSelector>();
    registry.Add<AdvertisementsConfigNode, PatternSelectorConfigNode, AppOpenAdsConfigNode, LevelPlayConfigNode,
                 GoogleMobileAdsConfigNode, AdvertisementsDummyConfigNode, AdvertisementsDummyUI>();

    // Of each role a selector takes the first provider, so dummies come before mediation.
    registry.Add<DummyMediationRewardedProvider, DummyCrossPromoRewardedProvider, DummyOpenRtbRewardedProvider,
                 DummyMediationInterstitialProvider, DummyCrossPromoInterstitialProvider, DummyMediationAppOpenProvider,
                 DummyMediationBannerProvider, DummyCrossPromoBannerProvider>();
    registry.Add<LevelPlayBannerProvider, LevelPlayInterstitialProvider, LevelPlayRewardedProvider,
                 LevelPlayMediationProviderSource>();

    // Service interfaces are listed beside their implementations. What a service starts after is
    // stated in its own Describe, for example AppOpenAdsService after IAdvertisementsService.
    registry.Add<IUserJourneyService, AndroidLevelPlayUserJourneyService, IAdvertisementsService, AdvertisementsService,
                 IAppOpenAdsService, AppOpenAdsService, GoogleMobileAdsService>();

    using namespace TesterGUI;
    registry.Add<AdvertisementsFoldout, LevelPlayFoldout, LevelPlayDebugFoldout>();
    registry.Add<AppOpenAdsTesterGUI, PatternSelectorFoldout, UserJourneyFoldout, GoogleMobileAdsFoldout>();
}

}  // namespace Velmora
