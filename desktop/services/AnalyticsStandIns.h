#pragma once

#include "sdk/services/analytics/FirebaseBridges.h"

namespace desktop {

// Stands in for the SDK's analytics: it only records.
class AnalyticsStandIn final : public Velmora::Firebase::Analytics {
public:
    static void Describe(engine::TypeBuilder<AnalyticsStandIn>& type);

    void GetAppInstanceId(std::shared_ptr<Listener> listener) override;
    void LogEvent(const std::string& name, const Velmora::EventParameters& parameters) override;
    void SetConsent(bool hasConsent) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
    void SetSessionTimeoutDuration(std::int64_t milliseconds) override;
};

// Stands in for the crash reporter. While collection is on, a report is added to crashes.log in the save folder.
class CrashReporterStandIn final : public Velmora::Firebase::FCrashlytics, public engine::Object {
public:
    using CustomValue = Velmora::Firebase::IFirebaseCrashlyticsService::CustomValue;

    static void Describe(engine::TypeBuilder<CrashReporterStandIn>& type);
    CrashReporterStandIn();

    void SetCustomKey(const std::string& key, const CustomValue& value) override;
    void LogMessage(const std::string& message) override;
    void SetUserId(const std::string& identifier) override;
    void ReportException(const std::string& message) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;

private:
    bool collects_ = false;
    Velmora::StringMap customKeys_;
};

}  // namespace desktop
