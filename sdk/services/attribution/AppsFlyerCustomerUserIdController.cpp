/*
 * Settles which customer user id, if any, AppsFlyer is initialised with. Initialize picks the
 * source from the config node. For GameServices it listens for a login and sets a timeout, and the
 * first outcome goes through Resolve to the callback, with an empty string standing for no id. For
 * DeveloperProvided nothing happens until SetCustomUserId hands the game's id to that same
 * callback. The resolved flag makes login events that come later harmless, and Deinitialize drops
 * the subscriptions, the timeout and the callback.
 */
#include "sdk/services/attribution/AppsFlyerCustomerUserIdController.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Attribution {
namespace {
constexpr const char* kName = "AppsFlyerCustomerUserIdController";
}

void AppsFlyerCustomerUserIdController::Initialize(std::shared_ptr<AppsFlyerConfigNode> configNode, Callback callback) {
    // Lets Initialize be called again: the old subscriptions, timeout and callback go before new
    // ones are made, so one login is not handled twice.
    Deinitialize();
    configNode_ = std::move(configNode);
    customerUserIdResolvedCallback_ = std::move(callback);
    engineHostService_ = Core::GetService<Engine::IEngineHostService>();
    gameServicesService_ = Core::GetService<GameServices::IGameServicesService>();

    switch (configNode_->customerUserIdSource) {
        case AppsFlyerCustomerUserIdSource::DeveloperProvided:
            return Log::InfoFormat("{0} :: {1} :: Waiting for developer-provided Customer User ID.", kName,
                                   "Initialize");
        case AppsFlyerCustomerUserIdSource::GameServices: return AskGameServices();
    }
    Log::WarningFormat(
        "{0} :: {1} :: Unknown Customer User ID source={2}. AppsFlyer will continue without Customer User ID.", kName,
        "Initialize", configNode_->customerUserIdSource);
    // A source that matches neither case still resolves, with an empty id; otherwise the callback
    // would never run and the SDK would stay uninitialised.
    Resolve({});
}

void AppsFlyerCustomerUserIdController::Deinitialize() {
    // Must come first, because cancelling needs engineHostService_, which is reset below.
    CancelTimeout();
    if (gameServicesService_) {
        gameServicesService_->LogInSuccessful.RemoveAll(this);
        gameServicesService_->LogInFailed.RemoveAll(this);
    }
    customerUserIdResolvedCallback_ = {};
    gameServicesService_.reset();
    engineHostService_.reset();
    gameServicesCustomerUserIdResolved_ = false;
}

void AppsFlyerCustomerUserIdController::AskGameServices() {
    constexpr const char* kStep = "AskGameServices";
    if (!gameServicesService_) {
        Log::InfoFormat(
            "{0} :: {1} :: Game Services Service is not available. AppsFlyer will continue without Customer User ID.",
            kName, kStep);
        return Resolve({});
    }
    // Subscribed before the login check. If the player is already logged in, the id resolves at
    // once, possibly inside Initialize, and the subscriptions stay until Deinitialize with the
    // flag muting them.
    gameServicesService_->LogInSuccessful.Add(this, &AppsFlyerCustomerUserIdController::OnLogInSuccessful);
    gameServicesService_->LogInFailed.Add(this, &AppsFlyerCustomerUserIdController::OnLogInFailed);
    if (gameServicesService_->IsLoggedIn()) return ResolveWithPlayerId();

    // No host service means no timeout, so it gives up now instead of waiting for a login that may
    // never come.
    if (!engineHostService_) {
        Log::InfoFormat(
            "{0} :: {1} :: Engine Host Service is not available. AppsFlyer will continue without Customer User ID.",
            kName, kStep);
        return Resolve({});
    }
    // The reference is tested when the timer fires, so a timeout that outlives this object does
    // nothing.
    gameServicesCustomerUserIdTimeoutCallback_ = engineHostService_->InvokeAfterRealtime(
        [self = engine::Ref(this)] {
            if (self) self->OnTimeout();
        },
        GameServicesCustomerUserIdTimeoutSeconds);
    Log::InfoFormat("{0} :: {1} :: Waiting for Game Services Customer User ID. timeoutSeconds={2}", kName, kStep,
                    GameServicesCustomerUserIdTimeoutSeconds);
}

void AppsFlyerCustomerUserIdController::OnLogInSuccessful() {
    // With the 15 second limit, a login after 20 seconds lands here: the empty id has already gone
    // out at 15 and the SDK was initialised with it.
    if (gameServicesCustomerUserIdResolved_) {
        return Log::InfoFormat("{0} :: {1} :: Game Services login succeeded after AppsFlyer initialization. Ignoring.",
                               kName, "OnLogInSuccessful");
    }
    Log::InfoFormat("{0} :: {1}", kName, "OnLogInSuccessful");
    ResolveWithPlayerId();
}

void AppsFlyerCustomerUserIdController::OnLogInFailed() {
    if (gameServicesCustomerUserIdResolved_) {
        return Log::InfoFormat("{0} :: {1} :: Game Services login failed after AppsFlyer initialization. Ignoring.",
                               kName, "OnLogInFailed");
    }
    Log::InfoFormat("{0} :: {1} :: Game Services login failed. AppsFlyer will continue without Customer User ID.",
                    kName, "OnLogInFailed");
    Resolve({});
}

void AppsFlyerCustomerUserIdController::OnTimeout() {
    if (gameServicesCustomerUserIdResolved_) return;
    // This call is already running, so its token is dropped first; CancelTimeout inside Resolve
    // then finds nothing to cancel.
    gameServicesCustomerUserIdTimeoutCallback_.reset();
    Log::InfoFormat(
        "{0} :: {1} :: Timed out waiting for Game Services Customer User ID. AppsFlyer will continue without Customer "
        "User ID. timeoutSeconds={2}",
        kName, "OnTimeout", GameServicesCustomerUserIdTimeoutSeconds);
    Resolve({});
}

void AppsFlyerCustomerUserIdController::ResolveWithPlayerId() {
    const std::string id = gameServicesService_->PlayerID();
    // An empty player id is only logged. It still goes to Resolve, where it means no id.
    if (id.empty()) {
        Log::InfoFormat(
            "{0} :: {1} :: Game Services Player ID is null or empty. AppsFlyer will continue without Customer User ID.",
            kName, "Resolve");
    }
    Resolve(id);
}

void AppsFlyerCustomerUserIdController::Resolve(const std::string& id) {
    // Set before the callback runs, so a login event raised during the callback is already
    // ignored.
    gameServicesCustomerUserIdResolved_ = true;
    CancelTimeout();
    customerUserIdResolvedCallback_(id);
}

void AppsFlyerCustomerUserIdController::CancelTimeout() {
    // Emptying the token first makes a second call do nothing. A token exists only if
    // engineHostService_ gave it out, and Deinitialize clears it before that service, so the
    // pointer is set here.
    if (const auto call = std::exchange(gameServicesCustomerUserIdTimeoutCallback_, {}))
        engineHostService_->CancelInvokeAfter(*call);
}

void AppsFlyerCustomerUserIdController::SetCustomUserId(const std::string& customUserId,
                                                        bool appsFlyerIsStartingOrStarted) const {
    constexpr const char* kStep = "SetCustomUserId";
    if (!configNode_) {
        Log::ErrorFormat("{0} :: {1} :: AppsFlyer Config Node is not initialized yet.", kName, kStep);
    } else if (configNode_->customerUserIdSource != AppsFlyerCustomerUserIdSource::DeveloperProvided) {
        Log::ErrorFormat(
            "{0} :: {1} :: SetCustomUserId should only be used when Customer User ID source is DeveloperProvided. "
            "configuredSource={2}",
            kName, kStep, configNode_->customerUserIdSource);
    } else if (customUserId.empty()) {
        Log::ErrorFormat("{0} :: {1} :: Custom User ID is null or empty.", kName, kStep);
    } else if (appsFlyerIsStartingOrStarted) {
        Log::InfoFormat("{0} :: {1} :: AppsFlyer is already starting or started. Custom User ID will not be updated.",
                        kName, kStep);
    } else if (customerUserIdResolvedCallback_) {
        // Calls the callback directly, without Resolve, as there is no login or timeout to settle.
        // After Deinitialize the callback is empty and the id is dropped without a log line.
        customerUserIdResolvedCallback_(customUserId);
    }
}

}  // namespace Velmora::Attribution
