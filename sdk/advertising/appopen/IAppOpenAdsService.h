#pragma once

#include "sdk/advertising/controllers/IAdUnitController.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora::Advertisements::AppOpen {

class IAppOpenAdsController : public virtual IAdUnitController<IAppOpenAdResult> {
public:
    // Only kept: shows use the default placement.
    virtual std::string Placement() const = 0;
    virtual void SetPlacement(std::string placement) = 0;
};

// Decides whether a full-screen ad may greet a player who starts the game or comes back to it.
class IAppOpenAdsService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAppOpenAdsService>& type) {
        type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
    }

    // Switched off remotely, or for the time being by the game.
    virtual bool AdsDisabled() const = 0;
    virtual bool AdsRemotelyDisabled() const = 0;
    virtual void DisableAds(bool disable) = 0;

    virtual bool IsAdReady() const = 0;
    virtual void LoadAdIfConditionsAreMet() = 0;
    virtual void ShowAdIfConditionsAreMet() = 0;
    // For testers: forgets the stored dates, and lets the two time rules pass at once.
    virtual void ResetConditions() = 0;

    // May be null.
    virtual std::shared_ptr<IAppOpenAdsController> Controller() const = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
};

}  // namespace Velmora::Advertisements::AppOpen
