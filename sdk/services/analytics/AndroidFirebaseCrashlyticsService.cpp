/*
 * Connects the crash reporter's bridge to the user's legal consent. OnInitialize opens the
 * reporter, subscribes to consent changes and applies the present status, and OnConsentChanged
 * then switches collection whenever there is a clear answer. The remaining methods hand their
 * arguments to the bridge, except the LogException overload that takes an exception object, which
 * writes to the local log.
 */
#include "sdk/services/analytics/AndroidFirebaseCrashlyticsService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/analytics/FirebaseBridges.h"

namespace Velmora::Firebase {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

void AndroidFirebaseCrashlyticsService::Describe(engine::TypeBuilder<AndroidFirebaseCrashlyticsService>& type) {
    // FirebaseService, which implements the service required here, in turn requires the consent
    // service that OnInitialize fetches.
    type.Base<CoreService, IFirebaseCrashlyticsService>().Attribute(RequiredServices<IFirebaseService>());
}

void AndroidFirebaseCrashlyticsService::OnInitialize() {
    // The reporter is opened now, so that it sees every crash from here on.
    PlatformBridge<FCrashlytics>();
    consentService_ = Core::GetService<Privacy::IConsentService>();
    consentService_->ConsentChanged.Add(this, &AndroidFirebaseCrashlyticsService::OnConsentChanged);
    // The event tells only of later changes, so the handler is called once by hand.
    // consentService_ must be set before this, since the handler reads it.
    OnConsentChanged(ConsentType::Legal);
}

void AndroidFirebaseCrashlyticsService::OnDeinitialize() {
    // The exchange empties the field, while the temporary pointer keeps the consent service alive
    // until the handlers are removed.
    std::exchange(consentService_, {})->ConsentChanged.RemoveAll(this);
}

void AndroidFirebaseCrashlyticsService::OnConsentChanged(ConsentType kind) {
    if (!Overlap(kind, ConsentType::Legal)) return;
    const ConsentStatus status = consentService_->GetConsentStatus(UsercentricsID);
    // Only a clear answer changes collection. Granted passes true and Denied passes false, while
    // Unknown or Unavailable leaves the reporter's setting as it is.
    if (status == ConsentStatus::Granted || status == ConsentStatus::Denied) {
        SetCrashlyticsCollectionEnabled(status == ConsentStatus::Granted);
    }
}

void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key, const CustomValue& value) {
    PlatformBridge<FCrashlytics>().SetCustomKey(key, value);
}

void AndroidFirebaseCrashlyticsService::LogMessage(const std::string& message) {
    PlatformBridge<FCrashlytics>().LogMessage(message);
}

void AndroidFirebaseCrashlyticsService::SetUserId(const std::string& identifier) {
    PlatformBridge<FCrashlytics>().SetUserId(identifier);
}

void AndroidFirebaseCrashlyticsService::LogException(const std::exception& exception) {
    Log::InfoFormat("{0} {1} Exception '{2}' not sent. Method obsolete", "AndroidFirebaseCrashlyticsService",
                    "LogException", exception);
}

void AndroidFirebaseCrashlyticsService::LogException(const std::string& exceptionMessage) {
    PlatformBridge<FCrashlytics>().ReportException(exceptionMessage);
}

void AndroidFirebaseCrashlyticsService::SetCrashlyticsCollectionEnabled(bool enabled) {
    PlatformBridge<FCrashlytics>().SetCrashlyticsCollectionEnabled(enabled);
}

}  // namespace Velmora::Firebase
