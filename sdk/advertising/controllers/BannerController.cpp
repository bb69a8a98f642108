/*
 * Keeps a banner on screen by running a loop that picks a provider, loads it, shows it, hides the
 * others and waits out the refresh time before starting over. A show outside a full-screen ad
 * cancels the running loop and starts a new one with a fresh token, so an older loop stops at its
 * next check. Hiding, destroying, application quit and core deinitialisation stop the loop through
 * the same token. Full-screen ad events hide the banner and bring it back, guided by a flag that
 * remembers whether it is meant to be visible.
 */
#include "sdk/advertising/controllers/BannerController.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/advertising/selectors/ISelector.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

using engine::CancellationToken;
using engine::Task;

namespace Velmora::Advertisements {
namespace {

constexpr const char* LogPreamble = "[Advertisements:BannerController]";

// One provider's failure does not spare the others.
template <class Ability>
void CallIfAble(const ProviderPtr& provider, void (Ability::*operation)(), const char* failureFormat) {
    try {
        // The ability is deduced from the member pointer. A provider that lacks it is skipped
        // without a log line.
        if (auto* able = As<Ability>(provider)) (able->*operation)();
    } catch (const std::exception& error) {
        Log::InfoFormat(failureFormat, LogPreamble, provider, error);
    }
}

void HideProvider(const ProviderPtr& provider) {
    CallIfAble(provider, &IHideableAdProvider::Hide, "[{0}] Exception while hiding {1}: {2}");
}

}  // namespace

BannerController::BannerController()
    : refreshTime_(AdvertisementsExtensions::ConfigNode()->bannerRefreshTimeMs),
      destroyBannersOnFocusLost_(AdvertisementsExtensions::ConfigNode()->destroyBannersOnFocusLost) {
    // The core may be up before the unit is built, and its success event already past; the set-up
    // is then done directly.
    if (Core::IsInitialized()) {
        OnCoreInitialized();
    } else {
        Core::InitializationSucceeded().Add(this, &BannerController::OnCoreInitialized);
    }
    Core::Deinitialized().Add(this, &BannerController::CancelAndUnsubscribe);
}

void BannerController::OnCoreInitialized() {
    // Unsubscribes first, so that a later initialisation of the core does not add the host
    // handlers a second time.
    Core::InitializationSucceeded().Remove(this, &BannerController::OnCoreInitialized);
    const auto host = Core::GetService<Engine::IEngineHostService>();
    if (!host) return;
    host->ApplicationQuit.Add(this, &BannerController::CancelAndUnsubscribe);
    if (destroyBannersOnFocusLost_) host->ApplicationFocus.Add(this, &BannerController::OnApplicationFocus);
}

void BannerController::CancelAndUnsubscribe() {
    // The host service may be missing here; the timer below is stopped either way.
    if (const auto host = Core::GetService<Engine::IEngineHostService>()) {
        host->ApplicationQuit.RemoveAll(this);
        host->ApplicationFocus.RemoveAll(this);
    }
    CancelSwapTimer(true);
}

Task<> BannerController::ShowAsync(std::string placement) {
    isShowPending_ = true;
    // The loop selects and loads a provider itself, so a prepare still under way is made stale
    // rather than awaited.
    if (prepareTask_.IsRunning()) {
        Log::InfoFormat("[{0}:{1}:ShowAsync] Cancelling pending prepare before immediate show.", kAdvertisements,
                        *this);
        AbandonPrepare();
    }
    ShowInternal(placement);
    // Complete at once: loading and showing go on in SwapTimer, and a failure there is logged, not
    // passed to the caller through this task.
    return Task<>::Completed();
}

void BannerController::ShowInternal(const std::string& placement) {
    // Set before the full-screen check, so that a request made during such an ad is remembered and
    // carried out when the ad is hidden.
    wasBannerShown_ = true;
    if (isFullscrenAdShown_) {
        Log::Info(
            "[Advertisements:BannerController:ShowInternal] Not showing banner because isFullscreenAdShown is true");
        return ClearShowGuardState();
    }
    // Must come before the token is read below: it puts a new source in place, and a token taken
    // earlier would belong to the cancelled one.
    CancelSwapTimer(false);
    isCurrentlyShowing_ = true;
    // The task is not kept, so the token is the only way to end this loop.
    SwapTimer(placement, swapCancellation_.Token());
}

Task<> BannerController::SwapTimer(std::string placement, CancellationToken token) {
    constexpr const char* kOperation = "SwapTimer";
    // The delay starts when the attempt is over: with a refresh time of 30000 ms and 2000 ms of
    // loading, attempts begin about 32 seconds apart. An attempt that fails or finds no provider
    // waits just as long before the next.
    while (!token.IsCancelled()) {
        Log::InfoFormat("{0} {1} Calling {2}", LogPreamble, kOperation, "ShowBannerAsync");
        try {
            co_await ShowBannerAsync(placement, token);
        } catch (const std::exception& error) {
            // Once the loop is cancelled, an exception is taken as part of the stopping and not
            // logged as an error.
            if (token.IsCancelled()) break;
            Log::ErrorFormat("{0} Exception while performing {1} in {2}: {3}", LogPreamble, "ShowInternal", kOperation,
                             error);
        }
        Log::InfoFormat("{0} {1} Starting delay of {2} ms", LogPreamble, kOperation, refreshTime_.count());
        co_await engine::WhenAny(engine::Delay(refreshTime_, token));
    }
    Log::InfoFormat("{0} {1} Swap timer cancelled", LogPreamble, kOperation);
}

Task<> BannerController::ShowBannerAsync(std::string placement, CancellationToken token) {
    constexpr const char* kOperation = "ShowBannerAsync";
    if (!currentSelector_) {
        Log::InfoFormat("[{0}:{1}] Current selector is nul ", kAdvertisements, kOperation);
        co_return;
    }
    const ProviderPtr provider = co_await currentSelector_->SelectProvider(Providers(), placement, false, token);
    // A hide or a newer show may have cancelled this loop while the selector was working. Without
    // the check, a banner could appear after it was hidden.
    if (token.IsCancelled()) co_return;
    if (!provider) {
        Log::InfoFormat("[{0}:{1}] Current provider is null (returned from selector {2}), cannot show.",
                        kAdvertisements, kOperation, currentSelector_);
        co_return;
    }
    if (!co_await EnsureProviderReady(provider, placement, token) || token.IsCancelled()) co_return;

    Log::InfoFormat("[{0}:{1}] Selector {2} returned {3}, isReady = {4}", kAdvertisements, kOperation, currentSelector_,
                    provider, provider->IsReady());
    // Comes before the show, so that states raised while the provider is showing already reach the
    // unit.
    SwitchTo(provider);
    Log::InfoFormat("[{0}:{1}] Calling Show() using provider '{2}'.", kAdvertisements, kOperation, provider);
    try {
        provider->ShowWithCustomData(placement, CurrentCustomData());
        // The others are hidden only once the new banner has been shown. If showing throws, this
        // line is skipped and an older banner stays up.
        HideExcluding(provider);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:{1}:{2}] Exception while showing {3}.", kAdvertisements, *this, "ShowInternal", error);
    }
}

// The first prepare's handler goes too, or the unit would hear every state twice.
void BannerController::SwitchTo(const ProviderPtr& provider) {
    // When the same provider is shown again, both entries are that provider: its handler is
    // removed in both passes and added once below, which leaves a single subscription.
    for (const ProviderPtr& listenedTo : {CurrentProvider(), provider}) {
        if (!listenedTo) continue;
        DetachStateHandler(listenedTo);
        listenedTo->StateChanged.Remove(this, &BannerController::HandleBannerProviderStateChanged);
    }
    SetCurrentProvider(provider);
    provider->StateChanged.Add(this, &BannerController::HandleBannerProviderStateChanged);
}

// The loading that goes on between refreshes is not the unit's business.
void BannerController::HandleBannerProviderStateChanged(AdState state) {
    using enum AdState;
    if (state == WillShow || state == Showing || state == ShowFailed || state == Clicked || state == Finished) {
        StateChangedHandler(state);
    }
}

void BannerController::HandleFinish(ResultPtr result) {
    if (!result) result = GetDefaultResult();
    if (const ProviderPtr provider = CurrentProvider()) {
        result->ProviderType = &provider->GetType();
        // From here on this provider's states are not passed on through this handler until
        // SwitchTo adds it again.
        provider->StateChanged.Remove(this, &BannerController::HandleBannerProviderStateChanged);
    }
    if (currentSelector_) currentSelector_->OnFinished(*result);
    EmitFinished(*result);
}

void BannerController::Hide() {
    // During a full-screen ad the flag survives, so the banner can return afterwards. Outside one
    // it is cleared, and the end of a later ad brings nothing back.
    if (!isFullscrenAdShown_) wasBannerShown_ = false;
    ClearShowGuardState();
    HideExcluding(nullptr);
    HideProvider(CurrentProvider());
    CancelSwapTimer(false);
}

void BannerController::HideExcluding(const ProviderPtr& toExclude) {
    // Walks a copy, so that a provider list changed in the course of a hide does not upset the
    // loop.
    for (const ProviderPtr& provider : ProviderList(Providers())) {
        if (provider != toExclude) HideProvider(provider);
    }
}

void BannerController::Destroy() {
    for (const ProviderPtr& provider : ProviderList(Providers())) {
        CallIfAble(provider, &IDestroyableAdProvider::Destroy, "[{0}] Exception while destroying {1}: {2}");
    }
    CancelSwapTimer(true);
}

void BannerController::CancelSwapTimer(bool clearShowGuardState) {
    if (clearShowGuardState) ClearShowGuardState();
    // The member holds a fresh source before the old one is cancelled, so anything the cancelling
    // sets off finds one that is still usable.
    std::exchange(swapCancellation_, {}).Cancel();
}

void BannerController::OnAdEvent(const FullscreenAdShownEvent&) {
    // Must be set before Hide, which would otherwise forget that the banner was meant to be
    // visible.
    isFullscrenAdShown_ = true;
    Hide();
}

void BannerController::OnAdEvent(const FullscreenAdHiddenEvent&) {
    // Cleared first, because ShowInternal turns back while it is set.
    isFullscrenAdShown_ = false;
    if (wasBannerShown_) ShowInternal(currentPlacement_);
}

void BannerController::OnApplicationFocus(bool isFocused) {
    if (!isFocused) return Hide();
    if (State() != AdState::Showing && State() != AdState::Hidden) return;
    Log::Info("[Advertisements:BannerController] Showing banner again");
    ShowInternal(currentPlacement_);
}

}  // namespace Velmora::Advertisements
