/*
 * Declares the service between the game and the social SDK's bridge. It keeps little state: the
 * settings, the consent service, a flag for a start under way and a queue of early events. The
 * queue fills while the SDK is not initialised and is emptied when it reports completion, so
 * events logged early are sent late instead of lost.
 */
#pragma once

#include <queue>

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/privacy/IConsentService.h"
#include "sdk/services/social/FacebookConfigNode.h"
#include "sdk/services/social/IFacebookService.h"

namespace Velmora::Facebook {

// Starts the social SDK once the advertising identifier's consent is known, and keeps it told of the user's consent.
class FacebookService final : public CoreService, public IFacebookService {
public:
    // The key under which SetLegalConsent asks the consent service about this SDK.
    static constexpr const char* UsercentricsServiceId = "ocv9HNX_g";
    static constexpr const char* FacebookNotInitializedMessage =
        "Facebook is not Initialized, check if method is not invoked too fast and if configuration is correct.";

    static void Describe(engine::TypeBuilder<FacebookService>& type);

    void InitializeSdk() override;
    bool IsSdkInitialized() const override;

    void LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                  const EventParameters& parameters) override;
    void LogLevelEvent(int level) override;
    void LogCompletedTutorial(const std::string& contentId, bool success) override;
    void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType, float totalValue) override;
    void LogPurchase(float purchaseValue, const std::string& currency, const EventParameters& parameters) override;

    bool IsLoggedIn() const override;
    void FacebookLogin(const Permissions& permissions, bool readPermission, Callback<ILoginResult> callback) override;
    void FacebookLogout() override;
    void GraphApiCall(const std::string& query, HttpMethod httpMethod, const StringMap& formData,
                      Callback<IGraphApiResult> callback) override;
    void ShareLink(const std::string& link, Callback<IShareResult> callback) override;
    void Invite(const std::string& message, Callback<IInviteResult> callback) override;

private:
    // An event as it waits in the queue. An empty eventValue means that there is nothing to sum,
    // which is not the same as zero.
    struct FbEvent {
        std::string eventName;
        EventParameters parameters;
        std::optional<float> eventValue;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void InitializeSdkIfDue();
    void OnInitComplete();
    void OnHideGame(bool hidden);

    void OnConsentChanged(Privacy::ConsentType consentType);
    bool HasAdvertisingIdConsents() const;
    void SetLegalConsent() const;
    void SetAdvertisingIdConsent() const;

    // Warns if the SDK is not initialised.
    bool IsReadyFor(const char* operation) const;
    // Takes the event by value, so that it can be moved into the queue.
    void SendOrQueue(const char* operation, FbEvent event);

    // Null until OnInitialize has run.
    std::shared_ptr<FacebookConfigNode> configNode_;
    // May stay null, in which case consent neither starts the SDK nor is passed on to it.
    std::shared_ptr<Privacy::IConsentService> consentService_;
    // Set from the call to Init until it completes or fails unexpectedly, and left set after a
    // refusal.
    bool initStarted_ = false;
    std::queue<FbEvent> eventsQueue_;
};

}  // namespace Velmora::Facebook
