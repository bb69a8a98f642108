#pragma once

#include "sdk/advertising/controllers/IAdUnitController.h"
#include "sdk/advertising/model/AdImpressionInfo.h"

namespace Velmora::Advertisements {

// The door to advertising: one controller for each kind of ad.
class IAdvertisementsService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAdvertisementsService>& type);

    // Null for a kind that has no controller. The first call starts the service if Core has not yet.
    virtual std::shared_ptr<IAdUnitControllerBase> GetAdUnitController(const engine::Type& resultType) = 0;
    template <class T>
    std::shared_ptr<IAdUnitController<T>> GetAdUnitController() {
        return std::dynamic_pointer_cast<IAdUnitController<T>>(GetAdUnitController(engine::TypeOf<T>()));
    }
    template <class T>
    std::shared_ptr<IAdUnitController<T>> GetController() {
        return GetAdUnitController<T>();
    }

    std::shared_ptr<IRewardedController> GetRewardedController();
    std::shared_ptr<IInterstitialController> GetInterstitialController();
    std::shared_ptr<IBannerController> GetBannerController();

    // Providers raise it once for each paid impression.
    engine::Delegate<const IAdImpressionInfo&> AdImpression;
    // True as a full-screen ad starts, false as it ends.
    engine::Delegate<bool> FullscreenAdShown;
};

}  // namespace Velmora::Advertisements
