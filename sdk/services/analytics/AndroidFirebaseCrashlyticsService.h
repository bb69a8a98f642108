/*
 * Declares the crash reporting service, whose public calls pass through to the reporter's bridge.
 * The private lifecycle methods hold the consent subscription, so collection follows the user's
 * choice without help from callers. SetCrashlyticsCollectionEnabled is also public, and a later
 * consent answer overrides what a caller set there.
 */
#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::Firebase {

// Crash reporting, switched on and off with the user's consent.
class AndroidFirebaseCrashlyticsService final : public CoreService, public IFirebaseCrashlyticsService {
public:
    static void Describe(engine::TypeBuilder<AndroidFirebaseCrashlyticsService>& type);

    void SetCustomKey(const std::string& key, const CustomValue& value) override;
    void LogMessage(const std::string& message) override;
    void SetUserId(const std::string& identifier) override;
    void LogException(const std::exception& exception) override;
    void LogException(const std::string& exceptionMessage) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnConsentChanged(Privacy::ConsentType kind);

    // Held from OnInitialize to OnDeinitialize. OnConsentChanged dereferences it without a check,
    // so it must be set whenever that handler can run.
    std::shared_ptr<Privacy::IConsentService> consentService_;
};

}  // namespace Velmora::Firebase
