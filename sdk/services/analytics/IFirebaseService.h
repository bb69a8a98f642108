#pragma once

#include <optional>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/services/EventData.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::Firebase {

// What the analytics service and the platform beneath it have in common.
class IAnalytics : public Privacy::IConsentConsumer {
public:
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
    // Once for as long as the preferences last.
    virtual void LogEventOnce(const std::string& eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // No value clears the property.
    virtual void SetUserPropertyString(const std::string& propertyName, const std::optional<std::string>& value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t seconds) = 0;
    // Empty until the platform has reported it.
    virtual std::string AppInstanceId() const = 0;
    virtual void SetAppInstanceId(std::string appInstanceId) = 0;
};

// Analytics events and user properties.
class IFirebaseService : public virtual ICoreService, public IAnalytics {
public:
    static void Describe(engine::TypeBuilder<IFirebaseService>& type);
};

// Crash reports, and what is attached to them.
class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    using CustomValue = std::variant<std::string, int, float, bool>;

    static void Describe(engine::TypeBuilder<IFirebaseCrashlyticsService>& type);

    virtual void SetCustomKey(const std::string& key, const CustomValue& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    // Obsolete: it sends nothing. Pass the message.
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogException(const std::string& exceptionMessage) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Velmora::Firebase
