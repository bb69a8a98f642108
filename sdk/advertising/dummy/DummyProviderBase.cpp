/*
 * Plays the life of an ad with timers in place of a network. Prepare waits and then moves the
 * state from Preparing to Ready or PrepareFailed; Show waits for showDelay and hands over to the
 * display handler, whose Shown, Clicked and Hidden events fill in currentResult_ and move the
 * state on to Showing and Finished. Both waits are routines run by the engine host, and
 * configuration_ supplies their times and outcomes. Initialize or SetConfiguration has to come
 * first, since without a configuration Prepare only logs an error and Show fails.
 */
#include "sdk/advertising/dummy/DummyProviderBase.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

using engine::Routine;
using engine::Seconds;

namespace Velmora::Advertisements::Dummy {
namespace {

// Without an engine host the routine is dropped and the caller gets an empty handle.
engine::RoutineHandle Start(Routine routine) {
    const auto host = Core::EngineHost();
    return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

}  // namespace

// Bidding is tested first, so a provider with both roles counts as OpenRtb, and one with neither
// role counts as Mediation.
EmulatedProviderType DummyProviderBase::ProviderType() const {
    if (dynamic_cast<const IBiddingProvider*>(this)) return EmulatedProviderType::OpenRtb;
    return dynamic_cast<const ICrossPromoProvider*>(this) ? EmulatedProviderType::CrossPromotion
                                                          : EmulatedProviderType::Mediation;
}

void DummyProviderBase::Initialize() {
    const auto node = AdvertisementsDummyConfigNode::Get();
    // This shared pointer owns the whole node but points at one configuration within it.
    // GetAdConfig may return null, and then configuration_ tests as false even though it holds the
    // node.
    configuration_ = ConfigurationPtr(node, node->GetAdConfig(ResultType(), ProviderType()));
    Reset();
}

void DummyProviderBase::Deinitialize() {
    StopRoutines();
    if (adDisplayHandler_) adDisplayHandler_->Deinitialize();
}

void DummyProviderBase::StopRoutines() {
    prepareRoutine_.Stop();
    showRoutine_.Stop();
    // A stopped routine never reaches the line that clears this, and Prepare would refuse to start
    // as long as it is set.
    prepareRunning_ = false;
}

void DummyProviderBase::Reset() {
    SetIsReady(false);
    SetState(AdState::Default);
}

void DummyProviderBase::SetIsReady(bool isReady) {
    // std::exchange stores the new value and returns the old one, so only a real change is logged.
    if (std::exchange(isReady_, isReady) == isReady) return;
    Log::InfoFormat(isReady ? "[{0}] Became READY" : "[{0}] Stopped being Ready", *this);
}

void DummyProviderBase::SetConfiguration(ConfigurationPtr config) {
    configuration_ = std::move(config);
    if (adDisplayHandler_) adDisplayHandler_->SetConfig(configuration_);
}

void DummyProviderBase::SetFailPrepare(bool prepareFail) {
    if (configuration_) configuration_->hasAds = !prepareFail;
}

void DummyProviderBase::SetShowWillSucceed(bool showSuccess) {
    if (configuration_) configuration_->showSuccessfully = showSuccess;
}

engine::Ref<IAdDisplayHandler> DummyProviderBase::CreateDisplayHandler() {
    return AdvertisementsDummyUI::CreateAdShowerInstance(ResultType(), ProviderType());
}

void DummyProviderBase::CheckDisplayHandler() {
    if (adDisplayHandler_) return;
    adDisplayHandler_ = CreateDisplayHandler();
    if (!adDisplayHandler_) return;
    // The early return above keeps these subscriptions to one set per handler; a second set would
    // report each event twice.
    adDisplayHandler_->Shown.Add(this, &DummyProviderBase::OnShown);
    adDisplayHandler_->Hidden.Add(this, &DummyProviderBase::OnHidden);
    adDisplayHandler_->Clicked.Add(this, &DummyProviderBase::OnClicked);
    adDisplayHandler_->SetConfig(configuration_);
}

void DummyProviderBase::Prepare(const std::string& placement) {
    if (IsReady()) return;
    if (prepareRunning_) return Log::InfoFormat("[{0}] Prepare was already running {1}.", *this, placement);
    Log::InfoFormat("[{0}] Prepare called with placement {1}.", *this, placement);
    if (!configuration_) return Log::ErrorFormat("[{0}] No configuration found.", *this);
    prepareRoutine_ = Start(PrepareRoutine());
}

Routine DummyProviderBase::PrepareRoutine() {
    prepareRunning_ = true;
    const Utility::TimeTracker elapsed;
    // The local copy keeps this configuration alive and in use to the end even if SetConfiguration
    // swaps in another during the wait.
    const ConfigurationPtr config = configuration_;
    Log::InfoFormat("[{0}] PrepareCoroutine() started hasAds={1}, prepare should take {2:0.00} seconds.", *this,
                    config->hasAds, config->prepareTimeSeconds);
    if (State() != AdState::Preparing) SetState(AdState::Preparing);

    const float seconds = config->hasAds ? config->prepareTimeSeconds : DummyAdConfiguration::failIfNoAdsAfter;
    co_await Seconds(seconds);
    Log::InfoFormat(config->hasAds ? "[{0}] PrepareCoroutine() waited for {1}s ({2})"
                                   : "[{0}] PrepareCoroutine() waited for {1}, hasAds=false after {2}",
                    *this, seconds, elapsed);
    SetIsReady(config->hasAds);
    // Cleared before the state change, so that a listener that calls Prepare in answer to
    // PrepareFailed isn't turned away.
    prepareRunning_ = false;
    SetState(IsReady() ? AdState::Ready : AdState::PrepareFailed);
}

void DummyProviderBase::Show(const std::string& placement) {
    CheckDisplayHandler();
    // Comes before CreateResult, because a second Show would otherwise replace the result of the
    // ad that is still on screen.
    if (adDisplayHandler_ && adDisplayHandler_->IsShowing())
        return Log::InfoFormat("[{0}] ALready showing, aborting", *this);

    Log::InfoFormat("[{0}] Show() called, IsReady={1}", *this, IsReady());
    currentResult_ = CreateResult(placement);
    showRoutine_.Stop();
    if (IsReady() && configuration_) {
        showRoutine_ = Start(ShowRoutine(placement));
        return;
    }
    currentResult_->ErrorDescription = "Was not ready when showing";
    Log::InfoFormat("[{0}] Show() called with IsReady={1}, moving to finished", *this, false);
    FailShow();
}

// The view reports the end, in OnHidden.
Routine DummyProviderBase::ShowRoutine(std::string placement) {
    const Utility::TimeTracker elapsed;
    const ConfigurationPtr config = configuration_;
    if (config->showDelay > 0) co_await Seconds(config->showDelay);
    if (!config->showSuccessfully || !adDisplayHandler_) {
        Log::InfoFormat("[{0}] Ad failing due to configuration.showSuccessfully after {1}", *this, elapsed);
        co_return FailShow();
    }

    Log::InfoFormat("[{0}] ShowAd() called. after {1}", *this, elapsed);
    adDisplayHandler_->ShowAd(placement);
    SetIsReady(false);
    if (!config->prepareAutomaticallyDuringImpression) co_return;

    Log::InfoFormat("[{0}] Preparing automatically", *this);
    co_await Seconds(config->delayForPrepareDuringShow);
    Prepare(placement);
}

void DummyProviderBase::FailShow() {
    currentResult_->WasSuccess = false;
    // CreateResult may have set the reward in advance, so a failure has to take it back.
    if (auto* rewarded = dynamic_cast<IRewardedAdResult*>(currentResult_.get())) rewarded->WasRewarded = false;
    SetState(AdState::Finished);
}

void DummyProviderBase::OnShown() {
    currentResult_->WasSuccess = true;
    SetState(AdState::Showing);
}

void DummyProviderBase::OnHidden() {
    Log::InfoFormat("[{0}] Dummy impression finished {1}", *this, currentResult_->Placement);
    SetState(AdState::Finished);
}

void DummyProviderBase::OnClicked() {
    Log::InfoFormat("Ad clicked {0}!", ResultType().Name());
    currentResult_->WasClicked = true;
    Clicked();
}

}  // namespace Velmora::Advertisements::Dummy
