#pragma once

#include "sdk/services/OptionalServices.h"
#include "sdk/services/attribution/AppsFlyerAdditionalDataController.h"
#include "sdk/services/attribution/AppsFlyerAttributionDataController.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::Attribution {

// Initialises the attribution SDK, and starts it once consent has been asked and the additional data are in.
// The SDK starts once in a process, however often the service does.
class AppsFlyerSdkLifecycleController : public engine::Object {
public:
    // Both run around the SDK's start.
    struct StartHooks {
        std::function<void(const StringMap& additionalData)> willStart;
        Action started;
    };

    AppsFlyerSdkLifecycleController(AppsFlyerAdditionalDataController& additionalData,
                                    AppsFlyerAttributionDataController& attributionData)
        : additionalDataController_(additionalData), attributionDataController_(attributionData) {}

    void Initialize(std::shared_ptr<AppsFlyerConfigNode> configNode, StartHooks hooks);
    // Cancels a start that is under way.
    void Deinitialize();
    // Tells whether this call was the one that did it.
    bool InitializeSdk(const std::string& customerUserId);
    void StartAttributionProvider();

    static bool IsAttributionProviderStarted();
    static bool IsStartingOrStarted();
    static engine::Ref<AppsFlyerListener> Listener();

private:
    void Listen();
    bool HasRequiredConsents() const;
    void WaitForConsent();
    void ConsentChanged(Privacy::ConsentType consentType);
    void StopSharingIfUnderAge() const;
    void StartWith(const StringMap& additionalData, int generationAtStart);
    void TrackUninstalls();

    AppsFlyerAdditionalDataController& additionalDataController_;
    AppsFlyerAttributionDataController& attributionDataController_;
    std::shared_ptr<AppsFlyerConfigNode> configNode_;
    std::shared_ptr<Privacy::IConsentService> consentService_;
    std::shared_ptr<Firebase::IFirebaseMessagingService> firebaseMessagingService_;
    StartHooks hooks_;
    bool appsFlyerInitialized_ = false;
    bool waitingForConsent_ = false;
    int startupGeneration_ = 0;
};

}  // namespace Velmora::Attribution
