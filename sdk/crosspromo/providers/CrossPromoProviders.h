/*
 * Binds the shared cross-promotion provider to four kinds of ad by naming a result type and a unit
 * for each. Banners can also be hidden and destroyed through the interfaces they add. The
 * more-games page brings its own result type and controller, and the controller listens to
 * full-screen ad events to hide the page and bring it back.
 */
#pragma once

#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/controllers/AdUnitController.h"
#include "sdk/advertising/model/AdEvents.h"
#include "sdk/crosspromo/providers/CrossPromoProviderBase.h"

namespace Velmora::CrossPromo::AdvertisementsProvider {

namespace ads = Advertisements;

// The template arguments are the result interface, the class that CreateResult() makes, which must
// derive from that interface, and the unit handed to the base constructor.
class CrossPromoInterstitialProvider final
    : public CrossPromoProviderBase<ads::IInterstitialAdResult, ads::InterstitialAdResult, AdUnit::Interstitial> {};

class CrossPromoRewardedProvider final
    : public CrossPromoProviderBase<ads::IRewardedAdResult, ads::RewardedAdResult, AdUnit::Rewarded> {
    // Completes the result with the reward, then lets the base finish.
    void OnHiddenHandler() override;
};

class CrossPromoBannerProvider final
    : public CrossPromoProviderBase<ads::IBannerAdResult, ads::BannerAdResult, AdUnit::Banner>,
      public ads::IHideableAdProvider,
      public ads::IDestroyableAdProvider {
public:
    // Reports Showing at once, unless it has failed already.
    void Show(const std::string& placement) override;
    // May be called before an ad exists; the request is then kept until the ad is shown.
    void Hide() override;
    void Destroy() override;

private:
    void OnAdShownHandler() override;

    // Set by Hide() and cleared by Show(), so a request lasts only until the next show.
    bool hideRequested_ = false;
};

// The more-games page as a kind of ad of the advertising stack.
namespace MoreGames {

class IMoreGamesAdResult : public virtual ads::IAdResult {
public:
    static void Describe(engine::TypeBuilder<IMoreGamesAdResult>& type);
};

// Both bases lead to the advertising stack's result: AdResultBase brings the constructors, the
// interface brings the type by which the controller is found.
class MoreGamesResult final : public ads::AdResultBase, public IMoreGamesAdResult {
public:
    using AdResultBase::AdResultBase;
};

class CrossPromoMoreGamesProvider final
    : public CrossPromoProviderBase<IMoreGamesAdResult, MoreGamesResult, AdUnit::MoreGames> {};

class ICrossPromoMoreGamesController : public virtual ads::IAdUnitController<IMoreGamesAdResult> {};

// Steps aside for a full-screen ad, if its provider can.
class MoreGamesController final : public ads::AdUnitController<IMoreGamesAdResult>,
                                  public ICrossPromoMoreGamesController,
                                  public ads::IAdEventHandler<ads::FullscreenAdShownEvent>,
                                  public ads::IAdEventHandler<ads::FullscreenAdHiddenEvent> {
public:
    using AdUnitController::Show;
    void OnAdEvent(const ads::FullscreenAdShownEvent&) override;
    void OnAdEvent(const ads::FullscreenAdHiddenEvent&) override;

private:
    ads::ResultPtr GetDefaultResult() const override { return std::make_shared<MoreGamesResult>(currentPlacement_); }

    // True from a full-screen ad's shown event to its hidden event, if this controller hid the
    // page in between.
    bool wasHidden_ = false;
};

struct MoreGamesAdvertisementServiceExtensions {
    // Null if the service has none.
    static std::shared_ptr<ICrossPromoMoreGamesController> GetCrossPromoMoreGamesController(
        ads::IAdvertisementsService& service) {
        // The cast also gives null when the controller found does not implement this interface.
        return std::dynamic_pointer_cast<ICrossPromoMoreGamesController>(
            service.GetAdUnitController<IMoreGamesAdResult>());
    }
};

}  // namespace MoreGames

}  // namespace Velmora::CrossPromo::AdvertisementsProvider
