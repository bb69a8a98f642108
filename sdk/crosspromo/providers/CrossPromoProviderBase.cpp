/*
 * Adapts the cross-promotion service to the advertisement controller's cycle of preparing, showing
 * and finishing. Prepare takes an ad at once if there is one, or starts a single task that polls
 * until there is. Show takes an ad anew, starts a fresh result and shows it. From then on the ad's
 * events drive the state: the handlers write the outcome into the result first and then call
 * SetState, so whoever reacts to the state finds the result filled in.
 */
#include "sdk/crosspromo/providers/CrossPromoProviderBase.h"

#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

using namespace std::chrono_literals;

namespace Velmora::CrossPromo::AdvertisementsProvider {

using Advertisements::AdState;

bool CrossPromoProvider::IsReady() const {
    const auto service = Core::GetService<CrossPromoService>();
    if (!service) {
        Log::Error("[Advertisements:CrossPromoProvider] No Cross-Promotion service found.");
        return false;
    }
    // Without a placement, an ad for the unit as a whole is enough.
    return currentPlacement_.empty() ? service->IsAdAvailable(adUnit_)
                                     : service->IsAdAvailable(adUnit_, currentPlacement_);
}

Advertisements::ResultPtr CrossPromoProvider::CurrentResult() {
    // Made on demand, so the handlers can write to it even when the last result has been dropped.
    if (!currentResult_) {
        Log::InfoFormat("[{0}] Creating result", *this);
        currentResult_ = CreateResult(currentPlacement_);
    }
    return currentResult_;
}

void CrossPromoProvider::Prepare(const std::string& placement) {
    const auto service = Core::GetService<CrossPromoService>();
    if (!service) return Log::ErrorFormat("[{0}:Prepare] No cross promo service sound, aborting", *this);
    service->PrepareQueues();
    if (State() == AdState::PreInitialization) SetState(AdState::Preparing);

    Log::InfoFormat("[{0}:Prepare] placement : {1}", *this, placement);
    SetPlacement(placement, false);
    // The ad can still be missing here, since availability and fetching are two separate calls to
    // the service.
    if (IsReady()) return SetState(GetAndSubscribeAd() ? AdState::Ready : AdState::PrepareFailed);

    // One wait serves repeated calls. It picks up a changed placement by itself, because IsReady
    // reads currentPlacement_ at each poll.
    if (waitTask_.IsRunning())
        return Log::InfoFormat("[{0}:{0}:Prepare] Wait for Ad task was not null (still waiting).", *this);
    // token_ stays set after the first wait, so the shutdown handlers are registered once.
    if (!token_) CancelWaitOnShutdown();
    Log::InfoFormat("[{0}:{0}:StartWaitTask] Starting task.", *this);
    waitTask_ = WaitForAdReady();
}

void CrossPromoProvider::SetPlacement(const std::string& placement, bool isForShow) {
    if (!currentPlacement_.empty() && currentPlacement_ != placement) {
        isForShow ? Log::InfoFormat("[{0}:Show] CrossPromo Placement changed : was {1} new {2}", *this,
                                    currentPlacement_, placement)
                  : Log::InfoFormat("[{0}:Prepare] CrossPromo Placement changed", *this);
    }
    currentPlacement_ = placement;
}

void CrossPromoProvider::CancelWaitOnShutdown() {
    // The handlers hold their own copy of the source and don't reach through this object to
    // cancel.
    const auto cancel = [source = token_.emplace()] { source.Cancel(); };
    Core::Deinitialized().Add(this, cancel);
    if (const auto host = Core::EngineHost()) host->ApplicationQuit.Add(this, cancel);
}

// There is no time limit here: the controller has its own.
engine::Task<> CrossPromoProvider::WaitForAdReady() {
    constexpr auto kRetryDelay = 500ms;
    try {
        while (!Core::IsInitialized()) co_await engine::Delay(20ms, token_->Token());
        Log::InfoFormat("[{0}:WaitForAdReady] Starting wait for ad, state is {1}, isReady={2}", *this, State(),
                        IsReady());
        SetState(AdState::Preparing);
        for (int poll = 1; !IsReady(); ++poll) {
            // Logs after half a second and after one and a half, then stays quiet however long the
            // wait lasts.
            if (poll == 2 || poll == 4) Log::InfoFormat("[{0}:WaitForAdReady] Waiting for ad.", *this);
            co_await engine::Delay(kRetryDelay, token_->Token());
        }

        // Fetching again would unsubscribe from the ad already held and replace it.
        if (currentAd_)
            co_return Log::InfoFormat("[{0}:WaitForAdReady] Ad already set, skipping subscription refresh.", *this);
        if (!GetAndSubscribeAd()) co_return SetState(AdState::PrepareFailed);
        SetState(AdState::Ready);
        Log::InfoFormat("[{0}:WaitForAdReady] WaitForAdReady completed, ad is ready. isReady= {1}", *this, IsReady());
    } catch (const engine::CancelledError&) {
        // Cancellation ends the task as cancelled and is not logged as an error like the
        // exceptions below.
        throw;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:StartWaitTask] exception: {1}", *this, error);
    }
}

bool CrossPromoProvider::GetAndSubscribeAd() {
    // The old ad must go first: it would otherwise keep reporting here, and if the service gave
    // the same ad again its handlers would be added twice.
    Unsubscribe();
    const auto service = Core::GetService<CrossPromoService>();
    currentAd_ = service ? service->GetAd(adUnit_, currentPlacement_) : nullptr;
    Log::InfoFormat("[{0}] Getting and subscribing ad. New ad exists ? {1}", *this, currentAd_ != nullptr);
    if (!currentAd_) return false;

    currentAd_->Shown.Add(this, &CrossPromoProvider::OnAdShownHandler);
    currentAd_->ShowFailed.Add(this, &CrossPromoProvider::OnFailedToShowHandler);
    currentAd_->Clicked.Add(this, &CrossPromoProvider::OnClickedHandler);
    currentAd_->Hidden.Add(this, &CrossPromoProvider::OnHiddenHandler);
    return true;
}

void CrossPromoProvider::Unsubscribe() {
    if (!currentAd_) return;
    // Keep this list in step with the events added in GetAndSubscribeAd. currentAd_ itself stays
    // set; clearing it is left to the caller.
    for (const auto event : {&IAd::Shown, &IAd::ShowFailed, &IAd::Clicked, &IAd::Hidden})
        ((*currentAd_).*event).RemoveAll(this);
}

void CrossPromoProvider::Show(const std::string& placement) {
    SetPlacement(placement, true);
    Log::InfoFormat("[{0}:Show] CrossPromo showing ad", *this);
    // A new result for each showing, so that a click or an error from the last one doesn't carry
    // over.
    currentResult_ = CreateResult(placement);
    hasShowFailed_ = !GetAndSubscribeAd();
    if (hasShowFailed_) {
        Log::ErrorFormat("[{0}:{0}:Show] No ad to show", *this);
        // This return comes before trackingParams_ is emptied, so the parameters wait for the next
        // showing.
        return SetState(AdState::ShowFailed);
    }

    // OnHiddenHandler clears currentAd_; this copy keeps the ad alive until Show has returned,
    // even if the event comes during the call.
    const std::shared_ptr<IAd> ad = currentAd_;
    SetState(AdState::WillShow);
    // Added before the ad is shown, and emptied so that they count for one showing.
    for (const auto& [key, value] : std::exchange(trackingParams_, {})) ad->AddTrackingParam(key, value);
    ad->Show();
}

void CrossPromoProvider::OnAdShownHandler() {
    CurrentResult()->WasSuccess = true;
    Log::InfoFormat("[{0}:{0}:OnAdShownHandler] ", *this);
    SetState(AdState::Showing);
}

void CrossPromoProvider::OnClickedHandler() {
    CurrentResult()->WasClicked = true;
    SetState(AdState::Clicked);
}

void CrossPromoProvider::OnFailedToShowHandler() {
    Log::InfoFormat("[{0}:{0}:OnFailedToShowHandler] ", *this);
    hasShowFailed_ = true;
    CurrentResult()->WasSuccess = false;
    CurrentResult()->ErrorDescription = "[" + ToString() + "] Failed to show Ad";
    // Done before SetState, so that a listener that prepares again from there keeps its new
    // subscription.
    Unsubscribe();
    SetState(AdState::ShowFailed);
    // Dropped after the listeners have had their chance to read it; the next CurrentResult makes a
    // new one.
    currentResult_ = nullptr;
}

void CrossPromoProvider::OnHiddenHandler() {
    CurrentResult()->WasSuccess = true;
    Unsubscribe();
    // With the ad gone before Finished is announced, a wait started from there will fetch a new
    // one and not skip the subscription.
    currentAd_ = nullptr;
    SetState(AdState::Finished);
}

// Judges the ad at hand by the queue it came from, so the answer is false before one is fetched
// and again once it is hidden.
bool CrossPromoProvider::IsOfflineFill() const {
    if (!currentAd_) return false;
    if (adUnit_ != AdUnit::MoreGames)
        return currentAd_->DisplayedAdInfo()->PlacementIdentifier() == CrossPromoConfigNode::OfflineQueueName;
    Log::InfoFormat(
        "[{0}:IsOfflineFill] CrossPromo trying to check offlineFill for invalid ad type {1} currentPlacement= {2}",
        *this, adUnit_, currentPlacement_);
    return false;
}

}  // namespace Velmora::CrossPromo::AdvertisementsProvider
