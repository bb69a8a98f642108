/*
 * Declares the analytics service as a thin layer over the platform object, which holds the consent
 * and the app instance id. The service keeps no copy of either, so its getters agree with the
 * platform even when that was started earlier. Starting and stopping the service starts and stops
 * the platform.
 */
#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/analytics/IFirebase.h"

namespace Velmora::Firebase {

// The service's face of the process's one analytics platform.
class FirebaseService final : public CoreService, public IFirebaseService {
public:
    // Counted in Unicode code points; a value of exactly 36 is kept whole.
    static constexpr std::size_t UserPropertyValueMaxLength = 36;

    static void Describe(engine::TypeBuilder<FirebaseService>& type);
    FirebaseService();

    void LogEvent(const std::string& eventName, const EventParameters& parameters) override {
        firebase_.LogEvent(eventName, parameters);
    }
    void LogEventOnce(const std::string& eventName) override { firebase_.LogEventOnce(eventName); }
    void SetUserId(const std::string& userId) override { firebase_.SetUserId(userId); }
    // Cuts a value that is too long.
    void SetUserPropertyString(const std::string& propertyName, const std::optional<std::string>& value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override { firebase_.SetSessionTimeoutDuration(seconds); }
    std::string AppInstanceId() const override { return firebase_.AppInstanceId(); }
    void SetAppInstanceId(std::string appInstanceId) override { firebase_.SetAppInstanceId(std::move(appInstanceId)); }

    void SetConsent(bool hasConsent) override { firebase_.SetConsent(hasConsent); }
    bool HasConsent() const override { return firebase_.HasConsent(); }
    bool HasAskedForConsent() const override { return firebase_.HasAskedForConsent(); }

private:
    // If the platform is already running, its own guard makes this call return at once, so consent
    // handlers are not attached twice.
    void OnInitialize() override { firebase_.Initialize(); }
    void OnDeinitialize() override { firebase_.Deinitialize(); }

    // Bound when the service is constructed, so a platform without an implementation makes the
    // construction throw. The service does not own the object.
    IFirebase& firebase_ = FirebaseWrapper::Firebase();
};

}  // namespace Velmora::Firebase
