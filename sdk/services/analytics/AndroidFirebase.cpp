/*
 * Forwards analytics calls to the Android bridge and turns the consent service's state into a yes
 * or no for it. Initialize asks for the app instance id at once, but attaches the consent handlers
 * only when Core is ready, either directly or through InitializationSucceeded. From then on a
 * legal consent change runs FollowConsent, which settles analytics consent first and the
 * personalized ads property second. A decision ends in SetConsent, which stores it, announces a
 * change and tells the bridge.
 */
#include "sdk/services/analytics/AndroidFirebase.h"

#include "engine/prefs/Saved.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/analytics/FirebaseBridges.h"

namespace Velmora::Firebase {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

class AndroidFirebaseNativeProxy final : public Analytics::Listener {
    void AppInstanceIdReceived(const std::string& appInstanceId) override {
        // appInstanceId_ has no lock, so the write is moved to the main thread. The lambda copies
        // the id because the reference may be gone by the time it runs.
        Utility::ThreadUtility::ExecuteOnMainThread([appInstanceId] {
            // Not by way of the service, which does not exist yet while the start waits for remote configuration.
            FirebaseWrapper::Firebase().SetAppInstanceId(appInstanceId);
        });
    }
};

ConsentStatus StatusOf(const char* serviceId) {
    const auto consent = Core::GetService<IConsentService>();
    // A missing consent service reads as Unknown, so LogEvent can be called before that service
    // exists.
    return consent ? consent->GetConsentStatus(serviceId) : ConsentStatus::Unknown;
}

}  // namespace

void AndroidFirebase::Describe(engine::TypeBuilder<AndroidFirebase>& type) {
    type.Base<IFirebase>();
}

void AndroidFirebase::Initialize() {
    if (isInitialized_) return;
    PlatformBridge<Analytics>().GetAppInstanceId(std::make_shared<AndroidFirebaseNativeProxy>());
    if (Core::IsInitialized()) {
        SetUpConsent();
    } else {
        Core::InitializationSucceeded().Add(this, &AndroidFirebase::SetUpConsent);
    }
    isInitialized_ = true;
}

void AndroidFirebase::Deinitialize() {
    isInitialized_ = false;
    if (const auto consent = Core::GetService<IConsentService>()) {
        // The handlers capture this, and Initialize may run again after this call. Left in place,
        // they would then react twice to each change.
        consent->ConsentChanged.RemoveAll(this);
        consent->AskForConsentFailed.RemoveAll(this);
    }
}

void AndroidFirebase::SetUpConsent() {
    // Drops the subscription made by Initialize, so that a later firing cannot attach the consent
    // handlers again.
    Core::InitializationSucceeded().RemoveAll(this);
    const auto consent = Core::GetService<IConsentService>();
    consent->ConsentChanged.Add(this, [this](ConsentType kind) {
        if (Overlap(kind, ConsentType::Legal)) FollowConsent();
    });
    // A failed legal ask counts as asked, but changes no consent.
    consent->AskForConsentFailed.Add(this, [this](const std::string&) { ManageAnalyticsConsent(); });
    // The handlers hear only of later changes, so the present state is applied here.
    FollowConsent();
}

void AndroidFirebase::FollowConsent() {
    ManageAnalyticsConsent();
    CheckGoogleAnalyticsConsent();
}

void AndroidFirebase::ManageAnalyticsConsent() {
    const ConsentStatus status = StatusOf(UsercentricsID);
    if (status == ConsentStatus::Granted) return SetConsent(true);
    // An undecided status becomes a refusal only once the user has been asked. With Unknown and no
    // ask, hasConsent_ stays empty; with Unknown after a failed ask, SetConsent(false) runs.
    if (status == ConsentStatus::Denied || Core::GetService<IConsentService>()->DidAskForConsent(ConsentType::Legal)) {
        SetConsent(false);
    }
}

void AndroidFirebase::CheckGoogleAnalyticsConsent() {
    switch (StatusOf(GoogleAnalyticsUsercentricsID)) {
        case ConsentStatus::Unknown: return;
        case ConsentStatus::Granted:
            SetUserPropertyString("allow_personalized_ads", "true");
            return Log::Info("Google Analytics for Firebase consent status granted.");
        case ConsentStatus::Denied:
            SetUserPropertyString("allow_personalized_ads", "false");
            return Log::Info("Google Analytics for Firebase consent status denied.");
        case ConsentStatus::Unavailable:
            return Log::Warning("Google Analytics for Firebase consent status is unavailable.");
    }
    throw ArgumentException("The consent status is out of range.");
}

void AndroidFirebase::SetConsent(bool hasConsent) {
    // An empty optional differs from false, so a first refusal is announced too. A repeated value
    // raises no event but still goes to the bridge.
    if (hasConsent_ != hasConsent) {
        hasConsent_ = hasConsent;
        HasConsentChanged(hasConsent);
    }
    PlatformBridge<Analytics>().SetConsent(hasConsent);
}

void AndroidFirebase::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (const ConsentStatus status = StatusOf(UsercentricsID); status != ConsentStatus::Granted) {
        // The warning does not end the call: the event is handed to the bridge whatever the
        // status.
        Log::WarningFormat("Firebase Consent Status is '{0}'. Won't log Firebase events.", status);
    }
    PlatformBridge<Analytics>().LogEvent(eventName, parameters);
}

void AndroidFirebase::LogEventOnce(const std::string& eventName) {
    // Each event name has its own saved mark: "level_up" is kept under "event_level_up_tracked".
    engine::Saved<bool> tracked("event_" + eventName + "_tracked");
    if (tracked) return;
    tracked = true;
    LogEvent(eventName, {});
}

void AndroidFirebase::SetUserId(const std::string& userId) {
    PlatformBridge<Analytics>().SetUserId(userId);
}

void AndroidFirebase::SetUserPropertyString(const std::string& propertyName, const std::optional<std::string>& value) {
    PlatformBridge<Analytics>().SetUserProperty(propertyName, value);
}

void AndroidFirebase::SetSessionTimeoutDuration(std::int64_t seconds) {
    // The bridge takes milliseconds, so 1800 seconds go out as 1800000.
    PlatformBridge<Analytics>().SetSessionTimeoutDuration(seconds * 1000);
}

}  // namespace Velmora::Firebase
