/*
 * Loads one provider's ad within a time limit and answers small questions that controllers and
 * selectors share, such as whether a provider matches a class. PrepareAsync goes through
 * PrepareOrTimeout with the configured limit, which races a PrepareWatch against TimeLimit and
 * then reads the provider's readiness. The watch has to be listening before Prepare is called, or
 * a state raised during that call would be missed. The configuration node is looked up on demand
 * and then kept in a static that the callers share.
 */
#include "sdk/advertising/AdvertisementsExtensions.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/controllers/IAdUnitController.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Advertisements {
namespace {

using engine::CancellationToken;
using engine::Task;

constexpr const char* kOperation = "PrepareOrTimeout";

engine::Static<std::shared_ptr<AdvertisementsConfigNode>> configNode;

// Listens, for as long as it lives, for the one state that decides a provider's prepare.
class PrepareWatch : public engine::Object {
public:
    PrepareWatch(ProviderPtr provider, CancellationToken token)
        : provider_(std::move(provider)), token_(std::move(token)) {
        provider_->StateChanged.Add(this, &PrepareWatch::OnProviderStateChanged);
    }

    Task<> Decided() const { return decided_.GetTask(); }

    // Called after the race if the provider is not ready. Without a cancellation, a provider that
    // reached a decisive state was already logged by the handler, so a timeout is reported just
    // when the state is still open.
    void LogGivingUp(int timeoutMs) const {
        const std::string_view kind = provider_->ResultType().Name();
        if (token_.IsCancelled()) {
            Log::InfoFormat("[Advertisements : {0}] Cancellation requested  {1}, provider: {2} {3}", kOperation, kind,
                            provider_, Now());
        } else if (!Decided().IsDone()) {
            Log::InfoFormat(
                "[Advertisements:{0}] Prepare TIMEOUT {4}ms passed for {1}, provider: {2} {3} IsReady=false (took {5})",
                kOperation, kind, provider_, Now(), timeoutMs, elapsed_);
        }
    }

private:
    static std::string Now() { return AdvertisementsExtensions::TimeSinceStartup(); }

    // Preparing and Default leave the question open, so the watch goes on listening. The first
    // other state settles it: the handler unsubscribes before it completes decided_, so that a
    // later change of state cannot complete it a second time.
    void OnProviderStateChanged(AdState state) {
        if (state == AdState::Preparing || state == AdState::Default) return;
        provider_->StateChanged.Remove(this, &PrepareWatch::OnProviderStateChanged);
        decided_.SetResult();

        const std::string_view kind = provider_->ResultType().Name();
        // Cancellation is tested first, so a provider that gets ready after it is logged as
        // cancelled and not as a success.
        if (token_.IsCancelled()) {
            Log::InfoFormat("[Advertisements:{0}] Cancellation requested {1}, provider: {2}", "OnProviderStateChanged",
                            kind, provider_);
        } else if (provider_->IsReady()) {
            Log::InfoFormat("[Advertisements:{0}] Prepare SUCCESS for {1}, provider: {2} is ready after {3} {4}",
                            kOperation, kind, provider_, elapsed_, Now());
        } else {
            // A state other than PrepareFailed can also end the wait without a ready ad, and gets
            // its own wording with the same arguments.
            Log::InfoFormat(state == AdState::PrepareFailed
                                ? "[Advertisements:{0}] Prepare FAILED for {1}, state:{2} after {3} {4}."
                                : "[Advertisements:{0}] Prepare FAILED - didn't result with provider {1}  being ready, "
                                  "state:{2}, returning null after {3} {4}.",
                            kOperation, provider_, state, elapsed_, Now());
        }
    }

    ProviderPtr provider_;
    CancellationToken token_;
    engine::CompletionSource<> decided_;
    Utility::TimeTracker elapsed_;
};

Task<> TimeLimit(int timeoutMs, const CancellationToken& token) {
    // The unlimited value is the largest int, which as a delay would still run out after almost 25
    // days (2147483647 ms), so it becomes a wait on the token alone. A limit of 1500 gives a delay
    // of 1.5 seconds.
    if (timeoutMs == PrepareUntilCancelledTimeoutMs) return engine::WhenCancelled(token);
    return engine::Delay(std::chrono::milliseconds(timeoutMs), token);
}

}  // namespace

std::shared_ptr<AdvertisementsConfigNode> AdvertisementsExtensions::ConfigNode() {
    // A call that comes before Core has its configuration returns null and leaves the static
    // empty, so the next call tries again.
    if (!*configNode && Core::Config()) {
        configNode = Core::Config()->GetConfigNode<AdvertisementsConfigNode>(AdvertisementsConfigNode::ConfigKey);
    }
    return *configNode;
}

bool AdvertisementsExtensions::DebugProviderStateChanges() {
    const auto node = ConfigNode();
    return node && node->debugProviderStateChanges;
}

std::string AdvertisementsExtensions::GetAdUnitName(const engine::Type& resultType) {
    // A result type without the attribute goes by its plain type name.
    const auto* name = resultType.OwnAttributes().Find<AdUnitNameAttribute>();
    return name ? name->adUnitName : std::string(resultType.Name());
}

std::string AdvertisementsExtensions::TimeSinceStartup() {
    return engine::Format("(Realtime={0:F2}s)", engine::Time::Real());
}

bool AdvertisementsExtensions::MatchesProviderType(const ProviderPtr& provider, const engine::Type& providerType,
                                                   bool includeDerivedTypes) {
    if (!provider) return false;
    const engine::Type& type = provider->GetType();
    // The || binds tighter than the ?:, so a class has to match exactly unless derived types are
    // asked for, while an interface is tested with IsA, because no provider object has an
    // interface as its own type.
    return includeDerivedTypes || providerType.IsInterface() ? type.IsA(providerType) : type == providerType;
}

bool AdvertisementsExtensions::IsProviderReady(const IAdUnitControllerBase& controller,
                                               const engine::Type& providerType, bool includeDerivedTypes) {
    return std::ranges::any_of(controller.Providers(), [&](const ProviderPtr& provider) {
        return MatchesProviderType(provider, providerType, includeDerivedTypes) && provider->IsReady();
    });
}

Task<bool> AdvertisementsExtensions::PrepareOrTimeout(ProviderPtr provider, std::string placement, int timeoutMs,
                                                      CancellationToken cancellationToken) {
    if (!provider) co_return false;
    // An ad that is already loaded is not prepared again, and the time limit plays no part.
    if (provider->IsReady()) co_return true;

    Log::InfoFormat("[Advertisements : {0}] Calling Prepare on {1} with timeout={2} {3}", kOperation, provider,
                    timeoutMs, TimeSinceStartup());
    try {
        PrepareWatch watch(provider, cancellationToken);
        provider->Prepare(placement);
        // Whichever finishes first ends the wait. Nothing here stops the provider when the limit
        // wins, so its ad may still arrive and serve a later call.
        co_await engine::WhenAny(watch.Decided(), TimeLimit(timeoutMs, cancellationToken));
        if (!provider->IsReady()) watch.LogGivingUp(timeoutMs);
    } catch (const engine::CancelledError& error) {
        Log::InfoFormat("[Advertisements] Prepare or timeout was cancelled. {0}", error);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:PrepareOrTimeout] Exception: {0}. StackTrace: ", error);
    }
    // Readiness is read afresh after the race or a caught exception, so an ad that got ready at
    // the last moment counts even if the limit won.
    co_return provider->IsReady();
}

Task<bool> AdvertisementsExtensions::PrepareOrTimeout(ProviderPtr provider, std::string placement,
                                                      CancellationToken cancellationToken) {
    // The limit is read at the time of the call, and the node's default of 10000 gives ten
    // seconds. The configuration must be loaded by then.
    return PrepareOrTimeout(std::move(provider), std::move(placement), ConfigNode()->timeoutPrepareAfterMs,
                            std::move(cancellationToken));
}

Task<ProviderPtr> AdvertisementsExtensions::PrepareAsync(ProviderPtr provider, std::string placement,
                                                         CancellationToken cancellationToken) {
    const bool isReady = co_await PrepareOrTimeout(provider, placement, cancellationToken);
    co_return isReady ? provider : nullptr;
}

}  // namespace Velmora::Advertisements
