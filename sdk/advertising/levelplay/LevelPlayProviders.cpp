/*
 * Implements the banner's show queue and the choice of provider for each ad format. A banner Show
 * without a ready ad stores its placement, waits for the SDK and prepares; ShowOnReady then shows
 * it when the state becomes Ready. Hide and Destroy cancel that queue before they touch the
 * banners.
 */
#include "sdk/advertising/levelplay/LevelPlayProviders.h"

#include "engine/core/Ref.h"
#include "sdk/advertising/levelplay/LevelPlayInitializer.h"
#include "sdk/foundation/logging/Log.h"

using engine::TypeOf;

namespace Velmora::Advertisements::LevelPlay {

void LevelPlayBannerProvider::Describe(engine::TypeBuilder<LevelPlayBannerProvider>& type) {
    type.Base<IAdUnitProvider<IBannerAdResult>, IMediationProvider, IHideableAdProvider, IDestroyableAdProvider>();
}

ResultPtr LevelPlayBannerProvider::CreateResult(const std::string& placement) const {
    return std::make_shared<BannerAdResult>(placement);
}

void LevelPlayBannerProvider::Show(const std::string& placement) {
    // Unlike the base, a banner remembers the placement of each show, so an empty one later
    // repeats it.
    const std::string shownAt = currentPlacement_ = PlacementOrCached(placement);
    if (IsReady()) return ShowReadyBanner(shownAt);
    Log::InfoFormat("{0} Banner: Show requested before ad is ready, queueing show", logPrefix_);
    QueueShow(shownAt);
}

void LevelPlayBannerProvider::ShowReadyBanner(const std::string& placement) {
    LogShowCalled(placement);
    currentResult_ = CreateResult(placement);
    // Success is assumed before the manager shows; a failure report sets it back to false.
    currentResult_->WasSuccess = true;
    Manager().Show(placement);
}

void LevelPlayBannerProvider::QueueShow(const std::string& placement) {
    // Show("a") and then Show("b") before the ad is ready leave one subscription and one show, at
    // "b". If the earlier request is neither waiting for the SDK nor preparing, for example after
    // a failed load, the code below prepares again.
    const bool wasQueued = std::exchange(pendingShowPlacement_, placement).has_value();
    if (!wasQueued) StateChanged.Add(this, &LevelPlayBannerProvider::ShowOnReady);
    if (wasQueued && (waitingForInitialization_ || State() == AdState::Preparing)) {
        return Log::InfoFormat("{0} Banner: updated queued show placement to {1}", logPrefix_, placement);
    }

    // Set before the call, because the callback may run inside it and clear the flag.
    waitingForInitialization_ = true;
    LevelPlayInitializer::EnsureIronSourceIsInitialized([self = engine::Ref(this)] {
        if (!self) return;
        self->waitingForInitialization_ = false;
        // Hide or Destroy may have emptied the queue while the SDK was starting; then nothing is
        // loaded.
        if (!self->pendingShowPlacement_) return;
        Log::InfoFormat("{0} Banner: queueing show on ready", self->logPrefix_);
        // Prepare gets a copy, since state changes during it can lead to ClearQueue, which would
        // destroy the stored string.
        self->Prepare(std::string(*self->pendingShowPlacement_));
    });
}

void LevelPlayBannerProvider::ShowOnReady(AdState state) {
    if (state != AdState::Ready || !pendingShowPlacement_) return;
    Log::InfoFormat("{0} Banner: ShowOnReady ", logPrefix_);
    // Copied before ClearQueue resets it. The queue is emptied before showing, so state changes
    // caused by the show do not trigger it again.
    const std::string placement = *pendingShowPlacement_;
    ClearQueue();
    ShowReadyBanner(placement);
}

void LevelPlayBannerProvider::ClearQueue() {
    pendingShowPlacement_.reset();
    waitingForInitialization_ = false;
    StateChanged.Remove(this, &LevelPlayBannerProvider::ShowOnReady);
}

void LevelPlayBannerProvider::Hide() {
    // Without this a queued show could bring up a banner after it was hidden.
    ClearQueue();
    Log::Info("[LevelPlay] Hiding all banners");
    ForEachBanner(&BannerWrapper::HideAd, "{0} Exception when hiding banner: '{1}' {2}");
    SetState(AdState::Hidden);
}

void LevelPlayBannerProvider::Destroy() {
    ClearQueue();
    Log::InfoFormat("{0} Destroying All banners ", logPrefix_);
    ForEachBanner(&BannerWrapper::DestroyAd, "{0} Exception when destroying banner: '{1}' {2}");
    SetState(AdState::Hidden);
}

void LevelPlayBannerProvider::ForEachBanner(void (BannerWrapper::*operation)(), const char* failureFormat) {
    for (const AdPtr& ad : Manager().Ads()) {
        // Caught for each ad, so one failure does not keep the rest from being hidden or
        // destroyed. An ad that is not a BannerWrapper makes the cast throw and is logged the same
        // way.
        try {
            (dynamic_cast<BannerWrapper&>(*ad).*operation)();
        } catch (const std::exception& error) {
            Log::InfoFormat(failureFormat, logPrefix_, ad->AdUnitId(), error);
        }
    }
}

const engine::Type* LevelPlayMediationProviderSource::GetProviderType(const engine::Type& adResultType) const {
    // The match is on the exact interface type, so concrete result types get null, as do other
    // formats.
    if (adResultType == TypeOf<IBannerAdResult>()) return &TypeOf<LevelPlayBannerProvider>();
    if (adResultType == TypeOf<IInterstitialAdResult>()) return &TypeOf<LevelPlayInterstitialProvider>();
    if (adResultType == TypeOf<IRewardedAdResult>()) return &TypeOf<LevelPlayRewardedProvider>();
    return nullptr;
}

}  // namespace Velmora::Advertisements::LevelPlay
