/*
 * Carries a show from the request to the result that listeners receive. Show turns away
 * overlapping requests, ShowAsync waits for a prepare or starts one, and ShowInternal hands
 * placement and custom data to the current provider. The provider's states come back through the
 * unit's StateChangedHandler and through a handler tied to the show, with showCompletionHandled_
 * shared between them. Failures and normal ends meet in HandleFinish, which clears the show's
 * state before telling the selector and the listeners.
 */
#include "sdk/advertising/controllers/AdShowController.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/AdvertisementsService.h"
#include "sdk/advertising/selectors/ISelector.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

using engine::Task;

namespace Velmora::Advertisements {
namespace {

constexpr const char* kProviderFailed = "Show Failed";

// The floor of 1 keeps the wait positive: a setting of 0 or -5 gives 1 ms, not a wait without
// limit.
std::chrono::milliseconds ShowPrepareTimeout() {
    return std::chrono::milliseconds(std::max(1, AdvertisementsExtensions::ConfigNode()->timeoutShowPrepareAfterMs));
}

}  // namespace

void AdShowController::ShowAndReport(AdResultCallback resultCallback, const std::string& placement,
                                     const std::string& customData) {
    Log::InfoFormat("[{0}:{1}] Received Show with callback", kAdvertisements, *this);
    // Queued before Show, since a show may fail within that call. If Show ignores the request, the
    // callback stays queued and gets the result of the next finish, perhaps that of the show
    // already running.
    if (resultCallback) finishedCallbacks_.push_back(std::move(resultCallback));
    Show(placement, customData);
}

void AdShowController::Show(const std::string& placement, const std::string& customData) {
    if (IsShowingOrPending()) {
        Log::InfoFormat("[{0}:{1}:Show] Show was called while showing or pending, ignoring (count={2}).",
                        kAdvertisements, *this, ++showIgnoredCount_);
        return;
    }
    currentPlacement_ = placement;
    currentCustomData_ = customData;
    if (showTask_.IsRunning()) {
        Log::ErrorFormat("[{0}] Show called while another Show was running. This error can be ignored.",
                         kAdvertisements);
    } else {
        RunShow(placement);
    }
}

Task<> AdShowController::RunShow(std::string placement) {
    try {
        // The local copy keeps this coroutine on its own task if showTask_ is replaced. Show does
        // not await RunShow, so exceptions must be caught here to be logged.
        const Task<> show = showTask_ = ShowAsync(placement);
        co_await show;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}] Exception when calling Show {1}", kAdvertisements, error);
    }
}

Task<> AdShowController::ShowAsync(std::string placement) {
    // Set before the first wait, so that Show and Prepare calls arriving meanwhile are turned
    // away.
    isShowPending_ = true;
    try {
        co_await WaitForPendingPrepareBeforeImmediateShow();
        if (!Advertisements::IsProviderReady(CurrentProvider()) && !co_await PrepareForImmediateShow(placement)) {
            co_return;
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}:{2}]: Exception while preparing {3}. Stack {4}", kAdvertisements, *this, "Show",
                         error, "");
    }
    // Also reached after an exception above: ShowInternal then uses the current provider or, if
    // there is none, ends the show with a failed result.
    ShowInternal(placement);
}

Task<> AdShowController::WaitForPendingPrepareBeforeImmediateShow() {
    const Task<> pending = prepareTask_;
    if (!pending.IsRunning()) co_return;
    Log::InfoFormat("[{0}:{1}:ShowAsync] Waiting for pending prepare before immediate show.", kAdvertisements, *this);

    const auto timeout = ShowPrepareTimeout();
    // WhenAny gives the index of the task that ended first, so 0 means the prepare beat the delay.
    // A unit that turns the timeout off waits as long as the prepare takes.
    if (!UseImmediateShowPrepareTimeout() || co_await engine::WhenAny(pending, engine::Delay(timeout)) == 0) {
        co_return co_await pending;
    }
    Log::InfoFormat("[{0}:{1}:ShowAsync] Pending prepare timed out after {2}ms; switching to immediate show selection.",
                    kAdvertisements, *this, timeout.count());
    // Cancels the slow attempt's token, so that PrepareInternal drops its late result and cannot
    // replace the provider chosen for this show.
    AbandonPrepare();
}

Task<bool> AdShowController::PrepareForImmediateShow(std::string placement) {
    // The immediate flag is needed because isShowPending_ is already set, which would make an
    // ordinary prepare refuse to run.
    const Task<> prepare = prepareTask_ = PrepareInternal(placement, true);
    // Also the way of a unit that has been shut down, whose show is to fail and not to vanish.
    if (prepare.IsSucceeded()) co_return true;
    // Taken only after PrepareInternal has started, because BeginAttempt swaps the source. An
    // earlier token would belong to the previous attempt and be cancelled.
    const engine::CancellationToken token = cancelTokenSource_.Token();

    const auto timeout = ShowPrepareTimeout();
    if (!UseImmediateShowPrepareTimeout() || co_await engine::WhenAny(prepare, engine::Delay(timeout, token)) == 0) {
        co_await prepare;
    } else if (!token.IsCancelled()) {
        Log::InfoFormat("[{0}:{1}:ShowAsync] Immediate prepare timed out after {2}ms.", kAdvertisements, *this,
                        timeout.count());
        // The provider is cleared before the failure is reported, so that HandleShowFailed starts
        // from a default result and not from that of a provider prepared earlier.
        AbandonPrepare();
        SetCurrentProvider(nullptr);
        HandleShowFailed(engine::Format("Show prepare timed out after {0}ms", timeout.count()));
        co_return false;
    }
    // This way does not pass through HandleFinish, so the pending flag is cleared here; otherwise
    // later Show and Prepare calls would be refused.
    if (token.IsCancelled()) isShowPending_ = false;
    co_return !token.IsCancelled();
}

void AdShowController::ShowInternal(const std::string& placement) {
    constexpr const char* kOperation = "ShowInternal";
    try {
        const ProviderPtr provider = CurrentProvider();
        if (!provider) {
            Log::InfoFormat("[{0}:{1}:{2}] Current provider is null (returned from selector {3}), cannot show.",
                            kAdvertisements, kOperation, *this, currentSelector_);
            return HandleShowFailed("No provider available");
        }
        Log::InfoFormat(provider->IsReady()
                            ? "[{0}:{1}:{2}] Calling Show() using provider '{3}'."
                            : "[{0}:{1}:{2}] Warning: Calling Show() when provider '{3}' is not ready. Please check "
                              ".IsReady or use Prepare callback before calling Show().",
                        kAdvertisements, *this, kOperation, provider);
        // A provider may report states from inside its show call, so the handler and the flag must
        // be in place first. WillShow precedes the call too, which lets a full-screen unit
        // announce itself in time.
        AttachShowStateHandler(provider);
        isCurrentlyShowing_ = true;
        WillShow();
        provider->ShowWithCustomData(placement, currentCustomData_);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}:{2}] Exception while showing {3}. Stack {4}", kAdvertisements, *this, kOperation,
                         error, "");
        HandleShowFailed(engine::Concat("Exception while showing: ", error.what()));
    }
}

// Ties the handler to one show by number: when showCount_ is 5, a state that reaches the handler
// of show 4 is ignored.
void AdShowController::AttachShowStateHandler(const ProviderPtr& provider) {
    DetachShowStateHandler();
    showProvider_ = provider;
    showCompletionHandled_ = false;
    // A listener of Finished may begin the next show while the end of this one is still being passed round.
    showStateHandler_ = provider->StateChanged.Add(this, [this, show = ++showCount_](AdState state) {
        if (show == showCount_) HandleShowProviderStateChanged(state);
    });
}

void AdShowController::DetachShowStateHandler() {
    if (showProvider_) std::exchange(showProvider_, {})->StateChanged.Remove(showStateHandler_);
}

void AdShowController::HandleShowProviderStateChanged(AdState state) {
    // StateChangedHandler may be subscribed to the same provider and take the end first; the flag
    // then makes this handler drop it.
    if (showCompletionHandled_ || !showProvider_) return;
    if (state == AdState::ShowFailed) HandleShowFailed(kProviderFailed);
    if (state == AdState::Finished) {
        showCompletionHandled_ = true;
        HandleFinish(showProvider_->CurrentResult());
    }
}

void AdShowController::StateChangedHandler(AdState newState) {
    const ProviderPtr provider = CurrentProvider();
    if ((newState == AdState::WillShow || newState == AdState::Showing || newState == AdState::Finished) &&
        AdvertisementsExtensions::DebugProviderStateChanges()) {
        Log::InfoFormat(
            "[{0}:{1}] StateChangedHandler newState={2} provider={3} hash={4} showPending={5} isShowing={6}",
            kAdvertisements, *this, newState, NameOrNull(provider),
            provider ? engine::ToText(HashOf(provider)) : "null", isShowPending_, isCurrentlyShowing_);
    }

    switch (newState) {
        case AdState::Preparing:
            if (!isCurrentlyShowing_) Preparing();
            break;
        case AdState::PrepareFailed: OnPrepareFailed(); break;
        case AdState::Ready:
            ResetRetryDelay();
            // Readiness reached during a show is held back, along with the waiting prepare
            // callbacks, for RunDelayedExecutions to report.
            if (isCurrentlyShowing_) {
                isReadyDeferred_ = true;
            } else {
                OnReady();
            }
            break;
        case AdState::WillShow: isShowPending_ = false; break;
        case AdState::Showing:
            isCurrentlyShowing_ = true;
            isShowPending_ = false;
            Showing();
            break;
        case AdState::ShowFailed: HandleShowFailed(kProviderFailed); break;
        case AdState::Clicked: Clicked(); break;
        case AdState::Finished:
            showCompletionHandled_ = true;
            // Returns early because EmitFinished raises StateChanged for this state; going on
            // would raise it twice.
            return HandleFinish(provider ? provider->CurrentResult() : nullptr);
        case AdState::PreInitialization:
        case AdState::Hidden:
        case AdState::Default: break;
    }
    StateChanged(newState);
}

void AdShowController::OnReady() {
    SendPrepareCallback(true);
    Ready();
}

void AdShowController::OnPrepareFailed() {
    PrepareFailed();
    SendPrepareCallback(false);
    // Without providers, a retry could only fail and schedule another. Deinitialize leaves the
    // source cancelled, which stops retries as well.
    if (retryPrepareOnFailed_ && !cancelTokenSource_.IsCancelled() && !Providers().empty()) {
        DelayedPrepareCall(currentPlacement_);
    }
}

// Turns a failure into a finish: ShowFailed goes out first, then HandleFinish delivers a result
// with WasSuccess false. The reason is appended to the description in the provider's own result,
// or becomes the whole description of a default one.
void AdShowController::HandleShowFailed(const std::string& reason) {
    ClearShowGuardState();
    showCompletionHandled_ = true;
    ShowFailed();

    const ProviderPtr provider = CurrentProvider();
    ResultPtr result = provider ? provider->CurrentResult() : nullptr;
    if (result) {
        result->ErrorDescription += reason + " Provider was: " + provider->ToString();
    } else {
        Log::InfoFormat("[{0}:{1}] Show failed with reason: {2}", kAdvertisements, *this, reason);
        result = GetDefaultResult();
        result->ErrorDescription = reason;
    }
    result->WasSuccess = false;
    HandleFinish(std::move(result));
}

void AdShowController::HandleFinish(ResultPtr result) {
    const ProviderPtr shown = showProvider_;
    ClearShowGuardState();
    if (!result) result = GetDefaultResult();
    if (const ProviderPtr served = shown ? shown : CurrentProvider()) result->ProviderType = &served->GetType();
    Log::InfoFormat("[{0}:{1}] Finished state reached with result :{2}", kAdvertisements, *this, result);

    DetachStateHandler(shown);
    DetachShowStateHandler();
    // Gives up only the provider that was shown. If A was shown and B has become current
    // meanwhile, B stays for the next show.
    if (shown == CurrentProvider()) SetCurrentProvider(nullptr);

    // The show's state is already cleared here, so a listener can begin the next show from its
    // callback.
    if (currentSelector_) currentSelector_->OnFinished(*result);
    EmitFinished(*result);
    RunDelayedExecutions();
}

void AdShowController::EmitFinished(const IAdResult& result) {
    // Taken first: a callback that is added from here on belongs to a later show.
    std::vector<AdResultCallback> due = std::exchange(finishedCallbacks_, {});
    try {
        RaiseFinished(result);
        // Emptying the list before the first call decides what the catch puts back: if
        // RaiseFinished throws, the callbacks are still in it and wait for the next finish; if a
        // callback throws, nothing returns and none runs twice.
        for (const AdResultCallback& callback : std::exchange(due, {})) callback(result);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}] Exception while invoking finish callbacks: {2}", kAdvertisements, *this, error);
        finishedCallbacks_.insert(finishedCallbacks_.begin(), due.begin(), due.end());
    }
    try {
        StateChanged(AdState::Finished);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}] Exception while invoking state change callback: {2}", kAdvertisements, *this,
                         error);
    }
}

Task<> AdShowController::RunDelayedExecutions() {
    try {
        // The first yield lets the listeners of Finished return before Ready is raised, and the
        // second lets those of Ready act before the next prepare is scheduled.
        co_await engine::Yield();
        if (std::exchange(isReadyDeferred_, false)) OnReady();
        co_await engine::Yield();
        if (prepareOnFinished_ && !cancelTokenSource_.IsCancelled()) DelayedPrepareCall(currentPlacement_);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}:{2}] Exception while executing delayed events {3}", kAdvertisements, *this,
                         "RunDelayedExecutions", error);
    }
}

void AdShowController::RaiseFullscreenAdShown() {
    if (const auto service = Core::GetService<AdvertisementsService>()) service->RaiseEvent<FullscreenAdShownEvent>();
}

void AdShowController::RaiseFullscreenAdHidden() {
    if (const auto service = Core::GetService<AdvertisementsService>()) service->RaiseEvent<FullscreenAdHiddenEvent>();
}

}  // namespace Velmora::Advertisements
