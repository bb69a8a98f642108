/*
 * Gives rewarded ads, banners and the more-games page the behaviour that the shared provider
 * lacks. The rewarded and banner hooks work on the base's currentAd_ and CurrentResult(), and hand
 * over to the base handlers. The more-games controller instead reacts to full-screen ad events,
 * hiding its page and showing it again.
 */
#include "sdk/crosspromo/providers/CrossPromoProviders.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/crosspromo/units/WebViewAds.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::AdvertisementsProvider {

void CrossPromoRewardedProvider::OnHiddenHandler() {
    if (const auto rewarded = std::dynamic_pointer_cast<Rewarded>(currentAd_)) {
        // Written before the base handler runs, so that the result already holds the reward by
        // then.
        dynamic_cast<ads::IRewardedAdResult&>(*CurrentResult()).WasRewarded = rewarded->GrantReward();
    }
    CrossPromoProvider::OnHiddenHandler();
}

void CrossPromoBannerProvider::Show(const std::string& placement) {
    CrossPromoProvider::Show(placement);
    hideRequested_ = false;
    // Checked after the base Show(), so that a failure during that call is not overwritten with
    // success.
    if (hasShowFailed_) return;
    CurrentResult()->WasSuccess = true;
    SetState(ads::AdState::Showing);
}

void CrossPromoBannerProvider::OnAdShownHandler() {
    CrossPromoProvider::OnAdShownHandler();
    // Hide() may have run before there was an ad to pass it to, so the request is carried out now.
    if (hideRequested_) Hide();
}

void CrossPromoBannerProvider::Hide() {
    Log::InfoFormat("[{0}] Hiding banner (current ad exists? {1})", *this, currentAd_ != nullptr);
    if (const auto ad = currentAd_) ad->Hide();
    hideRequested_ = true;
}

void CrossPromoBannerProvider::Destroy() {
    Log::InfoFormat("[{0}] Destroying banner (current ad exists? {1})", *this, currentAd_ != nullptr);
    if (currentAd_) currentAd_->Destroy();
}

namespace MoreGames {

void IMoreGamesAdResult::Describe(engine::TypeBuilder<IMoreGamesAdResult>& type) {
    type.Base<ads::IAdResult>().Attribute(ads::AdUnitNameAttribute{"CrossPromoMoreGames"});
}

void MoreGamesController::OnAdEvent(const ads::FullscreenAdShownEvent&) {
    auto* hideable = ads::As<ads::IHideableAdProvider>(CurrentProvider());
    // The state is read before Hide(), which may change it.
    wasHidden_ = hideable && State() == ads::AdState::Showing;
    if (wasHidden_) hideable->Hide();
}

void MoreGamesController::OnAdEvent(const ads::FullscreenAdHiddenEvent&) {
    // Clearing the flag while reading it keeps a second hidden event from showing the page again.
    if (std::exchange(wasHidden_, false)) Show(currentPlacement_);
}

}  // namespace MoreGames

}  // namespace Velmora::CrossPromo::AdvertisementsProvider
