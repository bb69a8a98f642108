/*
 * Drives one ad format through loading and showing on top of an AdUnitManager. Prepare waits for
 * the SDK through LevelPlayInitializer and then has the manager load; Show creates a new result
 * and hands the placement to the manager. The manager's reports come back through the OnAd
 * methods, which fill in currentResult_ and move the state. Initialize must run first, since it
 * creates the manager that the other calls use.
 */
#include "sdk/advertising/levelplay/LevelPlayProviderBase.h"

#include "engine/core/Ref.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/levelplay/LevelPlayInitializer.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements::LevelPlay {

void LevelPlayProviderBase::Initialize() {
    logPrefix_ = engine::Format("[LevelPlay:{0}]", AdvertisementsExtensions::GetAdUnitName(ResultType()));
    config_ = LevelPlayConfigNode::Get();
    adUnitManager_ = std::make_unique<AdUnitManager>(*this, config_->adUnitManagerConfiguration,
                                                     config_->GetAdUnitIds(FormatOf(ResultType())));
    if (config_->startMediationOnInitialization) {
        // The callback takes a copy of the prefix and not the provider, so it can run however late
        // the SDK starts.
        LevelPlayInitializer::EnsureIronSourceIsInitialized(
            [prefix = logPrefix_] { Log::InfoFormat("{0} LevelPlay initialized", prefix); });
    }
}

void LevelPlayProviderBase::Prepare(const std::string& placement) {
    Log::InfoFormat("{0} Prepare() called for placement: {1} (current state: {2})", logPrefix_, placement, State());
    // Kept even when the call is skipped below, so a later Show with an empty placement uses the
    // latest one.
    currentPlacement_ = placement;
    // A ready ad makes another load needless, except in PreInitialization, where the provider
    // still has to go through its states.
    if (IsReady() && State() != AdState::PreInitialization) {
        return Log::InfoFormat("{0} Prepare skipped - already ready or preparing (IsReady: {1}, State: {2})",
                               logPrefix_, true, State());
    }
    // Set before the SDK is asked for, because the callback below runs at once if the SDK has
    // already started.
    SetState(AdState::Preparing);

    if (!LevelPlayInitializer::IsInitialized()) {
        Log::InfoFormat("{0} LevelPlay not initialized, waiting for initialization", logPrefix_);
    }
    // The start can come long after this call, so the reference is checked before loading begins.
    LevelPlayInitializer::EnsureIronSourceIsInitialized([self = engine::Ref(this)] {
        if (self) self->StartLoading();
    });
}

void LevelPlayProviderBase::StartLoading() {
    Log::InfoFormat("{0} StartLoading() called", logPrefix_);
    adUnitManager_->LoadAll();
    SetState(AdState::Preparing);
}

void LevelPlayProviderBase::Show(const std::string& placement) {
    LogShowCalled(placement);
    // Only the Prepare below stores the placement. If an ad is ready, Show("a") leaves
    // currentPlacement_ alone, and a later Show("") still uses the last prepared one.
    const std::string shownAt = PlacementOrCached(placement);
    if (!IsReady()) {
        Log::InfoFormat("{0} Not ready, calling Prepare() first", logPrefix_);
        Prepare(shownAt);
    }
    // Created before the manager shows, so that reports arriving during that call fill in this
    // show's result and not the previous one.
    currentResult_ = CreateResult(shownAt);
    adUnitManager_->Show(shownAt);
}

void LevelPlayProviderBase::LogShowCalled(const std::string& placement) const {
    Log::InfoFormat("{0} Show() called for placement: {1} (current state: {2})", logPrefix_, placement, State());
}

std::string LevelPlayProviderBase::PlacementOrCached(const std::string& placement) const {
    if (!placement.empty()) return placement;
    Log::InfoFormat("{0} Using cached placement: {1}", logPrefix_, currentPlacement_);
    return currentPlacement_;
}

void LevelPlayProviderBase::SetStateInternal(AdState state) {
    Log::InfoFormat("{0} SetStateInternal {1} (was {2})", logPrefix_, state, State());
    SetState(state);
}

void LevelPlayProviderBase::OnAdShown(const AdInfo& info) {
    Log::InfoFormat("{0} OnAdShown() - adInfo: {1}, revenue: {2}", logPrefix_, info.AdUnitId, info.Revenue);
    CurrentResult()->WasSuccess = true;
    Log::InfoFormat("{0} Set WasSuccess = true on result", logPrefix_);
    // The result is complete before the state changes, so listeners to the state can read it. If
    // the state is already Showing, the ad info is updated without setting the state again.
    SetAdInto(info);
    if (State() == AdState::Showing) return;
    Log::InfoFormat("{0} Setting state to Showing", logPrefix_);
    SetState(AdState::Showing);
}

// Either pointer may be null. A missing or empty error message becomes "Unknown error", and
// without ad info the result keeps what it had.
void LevelPlayProviderBase::OnAdShowFailed(const AdInfo* info, const AdError* error) {
    if (info && error) {
        Log::ErrorFormat("{0} OnAdShowFailed() - adInfo: {1}, error code: {2}, description: {3}", logPrefix_,
                         info->AdUnitId, error->ErrorCode, error->ErrorMessage);
    } else {
        Log::ErrorFormat("{0} OnAdShowFailed() - error or adInfo is null", logPrefix_);
    }
    // Held in a local because, before the first show, each CurrentResult call creates a new blank;
    // both writes have to reach the same object.
    const ResultPtr result = CurrentResult();
    result->WasSuccess = false;
    result->ErrorDescription = error && !error->ErrorMessage.empty() ? error->ErrorMessage : "Unknown error";
    Log::InfoFormat("{0} Set WasSuccess = false and ErrorDescription on result", logPrefix_);
    if (info) SetAdInto(*info);
    Log::InfoFormat("{0} Setting state to ShowFailed", logPrefix_);
    SetState(AdState::ShowFailed);
}

void LevelPlayProviderBase::OnAdClicked(const AdInfo& info) {
    Log::InfoFormat("{0} OnAdClicked() '{1}'", logPrefix_, info.AdUnitId);
    CurrentResult()->WasClicked = true;
    Log::InfoFormat("{0} Set WasClicked = true on result", logPrefix_);
    SetState(AdState::Clicked);
}

void LevelPlayProviderBase::OnAdRewarded(const AdInfo& info, const AdReward& reward) {
    Log::InfoFormat("{0} OnAdRewarded() - adInfo: {1}, revenue: {2} reward {3}:{4}", logPrefix_, info.AdUnitId,
                    info.Revenue, reward.Name, reward.Amount);
    // The state is left alone, since closing the ad is reported separately. With no result yet, or
    // one that is not for a rewarded ad, the cast gives null and the reward is only logged.
    if (auto* rewarded = dynamic_cast<IRewardedAdResult*>(currentResult_.get())) rewarded->WasRewarded = true;
}

void LevelPlayProviderBase::OnAdClosed(const AdInfo& info) {
    Log::InfoFormat("{0} OnAdClosed() '{1}', Setting state to Finished", logPrefix_, info.AdUnitId);
    SetAdInto(info);
    SetState(AdState::Finished);
}

void LevelPlayProviderBase::SetAdInto(const AdInfo& info) {
    // Results without an ILevelPlayResult part, or no result at all, are passed over.
    if (auto* result = dynamic_cast<ILevelPlayResult*>(currentResult_.get())) result->AdInfo = info;
}

}  // namespace Velmora::Advertisements::LevelPlay
