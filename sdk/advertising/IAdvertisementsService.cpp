/*
 * Narrows the general controller lookup to the rewarded, interstitial and banner interfaces. Each
 * getter asks GetAdUnitController for its result type and casts what comes back, so the result is
 * null both when the kind has no controller and when its controller does not implement the
 * expected interface.
 */
#include "sdk/advertising/IAdvertisementsService.h"

#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::Advertisements {

void IAdvertisementsService::Describe(engine::TypeBuilder<IAdvertisementsService>& type) {
    type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
}

std::shared_ptr<IRewardedController> IAdvertisementsService::GetRewardedController() {
    return std::dynamic_pointer_cast<IRewardedController>(GetAdUnitController<IRewardedAdResult>());
}

std::shared_ptr<IInterstitialController> IAdvertisementsService::GetInterstitialController() {
    return std::dynamic_pointer_cast<IInterstitialController>(GetAdUnitController<IInterstitialAdResult>());
}

std::shared_ptr<IBannerController> IAdvertisementsService::GetBannerController() {
    return std::dynamic_pointer_cast<IBannerController>(GetAdUnitController<IBannerAdResult>());
}

}  // namespace Velmora::Advertisements
