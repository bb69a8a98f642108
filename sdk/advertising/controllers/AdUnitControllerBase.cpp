/*
 * Chooses and loads a provider for an ad unit, and keeps the outcome in currentProvider_ for the
 * show code. Public prepares, the first automatic one and delayed retries all lead to
 * PrepareInternal, which asks the selector for candidates until one gets ready. A new attempt
 * cancels the token of the one before, and a result whose token is cancelled is dropped. Outcomes
 * go through StateChangedHandler, so currentProvider_ must be set before they are reported.
 */
#include "sdk/advertising/controllers/AdUnitControllerBase.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/AdvertisementsService.h"
#include "sdk/advertising/controllers/ProviderDiscovery.h"
#include "sdk/advertising/selectors/ISelector.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/logging/Log.h"

using engine::CancellationToken;
using engine::Task;

namespace Velmora::Advertisements {

void AdUnitControllerBase::Initialize() {
    const auto config = AdvertisementsExtensions::ConfigNode()->GetConfigForAdUnit(ResultType());
    prepareOnInitialize_ = config.autoPrepare;
    prepareOnFinished_ = config.AutoPrepareOnFinished();
    retryPrepareOnFailed_ = config.AutoPrepareOnPrepareFailed();

    ProviderList providers = GetProviders(ResultType(), ToString());
    const auto service = Core::GetService<AdvertisementsService>();
    // The three flags must be set before this call, which reads prepareOnInitialize_. Without the
    // service the selector is null, and no first prepare starts.
    Initialize(std::move(providers), service ? service->GetSelector(ResultType()) : nullptr);
}

void AdUnitControllerBase::Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) {
    providers_ = std::move(suppliedProviders);
    currentSelector_ = std::move(selector);
    if (!currentSelector_) {
        Log::ErrorFormat("[{0}:{1}:{2}] Selector returned from service was null.", kAdvertisements, *this,
                         "Initialize");
    } else if (prepareOnInitialize_) {
        DelayedPrepare("initialPlacement");
    }
}

void AdUnitControllerBase::Deinitialize() {
    // The list is emptied before the providers are shut down, so code called back from them finds
    // none left. The source is cancelled in place, not swapped as in AbandonPrepare, so later
    // checks of it still see the shutdown.
    for (const ProviderPtr& provider : std::exchange(providers_, {})) provider->Deinitialize();
    cancelTokenSource_.Cancel();
    prepareOnFinished_ = false;
}

// True if some provider is ready, even when the current one is null or not ready. A show then
// selects anew through an immediate prepare.
bool AdUnitControllerBase::IsReady() const {
    const auto isReady = Advertisements::IsProviderReady;
    if (isReady(currentProvider_) || std::ranges::any_of(providers_, isReady)) return true;
    Log::InfoFormat("[{0}] isReady returning false, as no provider is ready (current provider: {1})", *this,
                    [this] { return NameOrNull(currentProvider_); });
    return false;
}

bool AdUnitControllerBase::IsProviderReady(const engine::Type& providerType, bool includeDerivedTypes) const {
    return AdvertisementsExtensions::IsProviderReady(*this, providerType, includeDerivedTypes);
}

// Leaves out a show that is merely pending, because the immediate prepare of that very show has to
// get past this check.
bool AdUnitControllerBase::IsOnScreen() const {
    return isCurrentlyShowing_ || State() == AdState::WillShow || State() == AdState::Showing;
}

void AdUnitControllerBase::Prepare(const std::string& placement) {
    if (IsShowingOrPending()) {
        Log::InfoFormat("[{0}:{1}:Prepare] Prepare was called while showing or pending, is not allowed",
                        kAdvertisements, *this);
        return;
    }
    // Stored even if a prepare is running. That attempt keeps the placement it was started with,
    // while later automatic prepares use this one.
    currentPlacement_ = placement;
    if (prepareTask_.IsRunning()) {
        Log::InfoFormat("[{0}:{1}:Prepare] Prepare() was already running, doing nothing", kAdvertisements, *this);
    } else {
        RunPrepare(placement);
    }
}

void AdUnitControllerBase::Prepare(ResultCallback prepareCallback, const std::string& placement) {
    // Added before the readiness check, so a ready provider answers this callback at once,
    // together with those still waiting. If Prepare refuses to start, it waits for the next
    // outcome.
    prepareResultCallback_.Add(std::move(prepareCallback));
    if (Advertisements::IsProviderReady(currentProvider_)) {
        SendPrepareCallback(true);
    } else {
        Prepare(placement);
    }
}

void AdUnitControllerBase::SendPrepareCallback(bool result) {
    // The list is emptied before the calls, so a callback that asks for another prepare is kept
    // for the next outcome.
    std::exchange(prepareResultCallback_, {})(result);
    AvailabilityChanged(result);
}

Task<> AdUnitControllerBase::RunPrepare(std::string placement) {
    try {
        const Task<> prepare = prepareTask_ = PrepareInternal(placement, false);
        co_await prepare;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}]: Exception while preparing:{2}. Stack:{3}", kAdvertisements, *this, error, "");
    }
}

// The first prepare. It goes past Prepare, which the banner overrides to do nothing.
Task<> AdUnitControllerBase::DelayedPrepare(std::string placement) {
    // Repeats the guards of Prepare, but a refused call leaves currentPlacement_ as it was.
    if (IsShowingOrPending() || prepareTask_.IsRunning()) co_return;
    try {
        const Task<> prepare = prepareTask_ = PrepareInternal(placement, false);
        co_await prepare;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:DelayedPrepare] Exception {1}).", kAdvertisements, error);
    }
}

Task<> AdUnitControllerBase::DelayedPrepareCall(std::string placement) {
    // Taken before the delay, so that a newer attempt or a shutdown during the wait cancels this
    // call.
    const CancellationToken token = cancelTokenSource_.Token();
    co_await engine::Delay(std::chrono::milliseconds(retryDelayInterval_), token);
    if (token.IsCancelled()) co_return;

    // Doubles the wait for next time unless that would pass the limit. With a limit of 10000 and a
    // start of 3000, the waits are 3000, 6000 and again 6000, since 12000 is too long.
    if (const int doubled = 2 * retryDelayInterval_; doubled > kLongestRetryDelayMs) {
        Log::InfoFormat("[{0}:{1}] Retrying prepare after {2} ms.", kAdvertisements, *this, retryDelayInterval_);
    } else {
        Log::InfoFormat("[{0}:{1}] Retrying prepare after {2} ms, increasing time to {3}", kAdvertisements, *this,
                        retryDelayInterval_, doubled);
        retryDelayInterval_ = doubled;
    }
    Prepare(placement);
}

Task<> AdUnitControllerBase::PrepareInternal(std::string placement, bool immediate) {
    constexpr const char* kOperation = "PrepareInternal";
    if (immediate ? IsOnScreen() : IsShowingOrPending()) {
        Log::InfoFormat(
            "[{0}:{1}:{2}] PrepareInternal called while ad is showing or pending, skipping provider switch "
            "(provider={3}).",
            kAdvertisements, *this, kOperation, NameOrNull(currentProvider_));
        co_return;
    }
    if (providers_.empty() || !currentSelector_) {
        Log::InfoFormat("[{0}:{1}:{2}] No providers were found.", kAdvertisements, *this, kOperation);
        // For an immediate prepare the task still ends normally, so the show goes on to
        // ShowInternal and fails there if it has no provider.
        StateChangedHandler(AdState::PrepareFailed);
        co_return;
    }

    const Utility::TimeTracker elapsed;
    const CancellationToken token = BeginAttempt(placement);
    const AdState state = State();
    if (!immediate &&
        (state == AdState::PreInitialization || state == AdState::Finished || state == AdState::Default)) {
        StateChangedHandler(AdState::Preparing);
    }

    const ProviderPtr provider = co_await SelectProviderWithReadiness(placement, immediate, token);
    // A newer attempt or a shutdown came first. This one takes back its own subscription and
    // leaves currentProvider_ alone, as it may already belong to the newer attempt.
    if (token.IsCancelled()) {
        DetachStateHandler(provider);
        Log::InfoFormat("[{0}:{1}:{2}] Ignoring stale prepare result from provider {3}.", kAdvertisements, *this,
                        kOperation, NameOrNull(provider));
        co_return;
    }
    SetCurrentProvider(provider);
    ReportPrepared(immediate, elapsed.ToString());
}

// Cancelling the last attempt is what marks it as stale.
CancellationToken AdUnitControllerBase::BeginAttempt(const std::string& placement) {
    currentPlacement_ = placement;
    AbandonPrepare();
    if (currentProvider_ && AdvertisementsExtensions::DebugProviderStateChanges()) {
        Log::InfoFormat("[{0}:{1}:{2}] Detaching StateChanged from provider {3} hash={4} subscribers={5}",
                        kAdvertisements, *this, "PrepareInternal", currentProvider_, HashOf(currentProvider_),
                        currentProvider_->StateChanged.Count());
    }
    // The new attempt subscribes to whichever provider it tries. Without this, choosing the same
    // provider again would deliver its states twice.
    DetachStateHandler(currentProvider_);
    return cancelTokenSource_.Token();
}

void AdUnitControllerBase::AbandonPrepare() {
    // The fresh source is in place before the old one is cancelled, so code that reacts to the
    // cancellation finds one that is still usable.
    std::exchange(cancelTokenSource_, {}).Cancel();
}

// Works on a copy of the list and drops a provider that fails to get ready. With A, B and C, if
// the selector picks B and B fails, it is asked again with A and C. Null means that no candidate
// was left, the selector gave none or threw, or the attempt was cancelled.
Task<ProviderPtr> AdUnitControllerBase::SelectProviderWithReadiness(std::string placement, bool immediate,
                                                                    CancellationToken cancellationToken) {
    for (ProviderList candidates = providers_; !candidates.empty() && !cancellationToken.IsCancelled();) {
        ProviderPtr provider;
        try {
            provider = co_await currentSelector_->SelectProvider(candidates, placement, immediate, cancellationToken);
        } catch (const std::exception& error) {
            if (cancellationToken.IsCancelled()) break;
            Log::ErrorFormat("[{0}:{1}] SelectProvider on {2} threw an exception {3}", kAdvertisements, *this,
                             currentSelector_, error);
        }
        if (!provider || cancellationToken.IsCancelled()) break;

        AttachStateHandler(provider);
        if (co_await EnsureProviderReady(provider, placement, cancellationToken)) co_return provider;
        DetachStateHandler(provider);
        // A provider outside the list cannot be removed from it, so the loop stops instead of
        // asking for the same one forever.
        if (std::erase(candidates, provider) == 0) break;
    }
    co_return nullptr;
}

Task<bool> AdUnitControllerBase::EnsureProviderReady(ProviderPtr provider, std::string placement,
                                                     CancellationToken token) {
    return AdvertisementsExtensions::PrepareOrTimeout(std::move(provider), std::move(placement), std::move(token));
}

// A missing provider is a failure for both kinds of prepare. With a provider, an immediate one
// reports nothing, because the show follows directly. A provider already in PrepareFailed is not
// reported again, as its own state change went through the attached handler.
void AdUnitControllerBase::ReportPrepared(bool immediate, const std::string& elapsed) {
    if (!currentProvider_) {
        Log::InfoFormat("[{0}:{1}:{2}] Selector {3} returned null after {4}.", kAdvertisements, *this,
                        "PrepareInternal", currentSelector_, elapsed);
        return StateChangedHandler(AdState::PrepareFailed);
    }
    if (immediate) return;
    if (currentProvider_->IsReady()) return StateChangedHandler(AdState::Ready);

    Log::InfoFormat("[{0}:{1}:{2} Provider {3} failed to get ready after {4}.", kAdvertisements, *this,
                    "PrepareInternal", currentProvider_, elapsed);
    if (currentProvider_->State() != AdState::PrepareFailed) StateChangedHandler(AdState::PrepareFailed);
}

// Overlapping attempts each add their own occurrence and remove one, so a stale one cannot strip the newest's.
void AdUnitControllerBase::AttachStateHandler(const ProviderPtr& provider) {
    provider->StateChanged.Add(this, &AdUnitControllerBase::StateChangedHandler);
    if (!AdvertisementsExtensions::DebugProviderStateChanges()) return;
    Log::InfoFormat("[{0}:{1}:{2}] Attached StateChanged to provider {3} hash={4} subscribers={5}", kAdvertisements,
                    *this, "SelectProviderWithReadiness", provider, HashOf(provider), provider->StateChanged.Count());
}

void AdUnitControllerBase::DetachStateHandler(const ProviderPtr& provider) {
    if (provider) provider->StateChanged.Remove(this, &AdUnitControllerBase::StateChangedHandler);
}

// Changes only the pointer. Subscriptions stay as they are, so callers must detach the old
// provider themselves.
void AdUnitControllerBase::SetCurrentProvider(ProviderPtr provider) {
    if (provider != currentProvider_ && AdvertisementsExtensions::DebugProviderStateChanges()) {
        if (provider) {
            Log::InfoFormat("[{0}] Changing current provider to {1} isReady={2}", *this, provider, provider->IsReady());
        } else {
            Log::InfoFormat("[{0}] Changing current provider to null", *this);
        }
    }
    currentProvider_ = std::move(provider);
}

}  // namespace Velmora::Advertisements
