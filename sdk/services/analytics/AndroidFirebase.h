/*
 * Declares the Android side of IFirebase, which holds only what the bridge does not give back on
 * request: the start flag, the consent decision and the app instance id. The getters answer from
 * these fields without a call to the bridge. Initialize and Deinitialize bracket the consent
 * subscriptions, while the decision and the id survive Deinitialize.
 */
#pragma once

#include "sdk/services/analytics/IFirebase.h"

namespace Velmora::Firebase {

// Passes analytics to the bridge, and keeps the bridge told of the user's consent. It is the bridge that obeys it.
class AndroidFirebase final : public IFirebase {
public:
    static constexpr const char* GoogleAnalyticsUsercentricsID = "GqhZxB-iiydzEk";

    static void Describe(engine::TypeBuilder<AndroidFirebase>& type);

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;

    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
    void LogEventOnce(const std::string& eventName) override;
    void SetUserId(const std::string& userId) override;
    void SetUserPropertyString(const std::string& propertyName, const std::optional<std::string>& value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override;
    std::string AppInstanceId() const override { return appInstanceId_; }
    void SetAppInstanceId(std::string appInstanceId) override { appInstanceId_ = std::move(appInstanceId); }

    void SetConsent(bool hasConsent) override;
    bool HasConsent() const override { return hasConsent_.value_or(false); }
    bool HasAskedForConsent() const override { return hasConsent_.has_value(); }

private:
    void SetUpConsent();
    void FollowConsent();
    void ManageAnalyticsConsent();
    void CheckGoogleAnalyticsConsent();

    bool isInitialized_ = false;
    // Three states in one field: empty means undecided, so HasConsent and HasAskedForConsent are
    // both false. After a refusal HasConsent is still false, but HasAskedForConsent is true.
    std::optional<bool> hasConsent_;
    std::string appInstanceId_;
};

}  // namespace Velmora::Firebase
