#pragma once

#include <memory>
#include <optional>

#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::Firebase {

// The consent platform's id of the service behind both bridges.
inline constexpr const char* UsercentricsID = "42vRvlulK96R-F";

// The bridge to the analytics SDK.
class Analytics {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // On any thread.
        virtual void AppInstanceIdReceived(const std::string& appInstanceId) = 0;
    };

    virtual ~Analytics() = default;
    virtual void GetAppInstanceId(std::shared_ptr<Listener> listener) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t milliseconds) = 0;
};

// The bridge to the crash reporter.
class FCrashlytics {
public:
    virtual ~FCrashlytics() = default;
    virtual void SetCustomKey(const std::string& key, const IFirebaseCrashlyticsService::CustomValue& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    virtual void ReportException(const std::string& message) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Velmora::Firebase
