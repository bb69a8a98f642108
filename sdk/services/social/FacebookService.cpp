/*
 * Starts the social SDK when consent allows, and passes events and account calls on to its bridge.
 * OnInitialize and later consent changes both lead to InitializeSdkIfDue, which goes on to
 * InitializeSdk once the advertising identifier's consent is no longer unknown. The SDK then
 * reports to OnInitComplete, which hands over the consent, sends the events queued so far and
 * announces the start. From then on events go straight to the bridge.
 */
#include "sdk/services/social/FacebookService.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"
#include "sdk/services/social/SocialBridge.h"

namespace Velmora::Facebook {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

constexpr const char* kName = "FacebookService";

SocialBridge& Sdk() {
    return PlatformBridge<SocialBridge>();
}

// The bridge is promised callbacks that are never empty, so an empty one is replaced by one that
// does nothing.
template <class R>
Callback<R> OrIgnore(Callback<R> callback) {
    if (!callback) return [](R&) {};
    return callback;
}

// Matches the two exception types with which the bridge's Init refuses.
bool IsRefusal(const std::exception& error) {
    return dynamic_cast<const ArgumentException*>(&error) || dynamic_cast<const NotSupportedException*>(&error);
}

}  // namespace

// The order matters because OnInitialize fetches the consent service once and reads its status
// right away.
void FacebookService::Describe(engine::TypeBuilder<FacebookService>& type) {
    type.Base<CoreService, IFacebookService>().Attribute(
        InitializeAfterServices<Privacy::IConsentService, Privacy::IAdvertisingIdService>());
}

void FacebookService::OnInitialize() {
    configNode_ = Core::Config()->GetConfigNode<FacebookConfigNode>(FacebookConfigNode::ConfigKey);
    consentService_ = Core::GetService<Privacy::IConsentService>();
    // Without a consent service nothing here starts the SDK; it then starts only through a direct
    // call to InitializeSdk.
    if (!consentService_) return;
    consentService_->AskForConsentFailed.Add(
        this, [](const std::string& error) { Log::InfoFormat("{0} :: {1} :: {2}", kName, "ConsentFailed", error); });
    consentService_->ConsentChanged.Add(this, &FacebookService::OnConsentChanged);
    // The consent may have been settled before this service subscribed, and then no change would
    // come to trigger the start.
    if (!IsSdkInitialized()) InitializeSdkIfDue();
}

void FacebookService::OnDeinitialize() {
    if (!consentService_) return;
    consentService_->AskForConsentFailed.RemoveAll(this);
    consentService_->ConsentChanged.RemoveAll(this);
}

// Needs a consent service, as HasAdvertisingIdConsents uses it unchecked; both callers are reached
// only when there is one.
void FacebookService::InitializeSdkIfDue() {
    if (configNode_->initializeAutomatically && HasAdvertisingIdConsents()) InitializeSdk();
}

void FacebookService::InitializeSdk() {
    // The flag covers the time between Init and its completion, when the SDK does not yet count as
    // initialised and a second call would start it twice.
    if (IsSdkInitialized() || initStarted_) return;
    initStarted_ = true;
    // The SDK may call back after this service is gone, so the callbacks hold this reference and
    // test it before use.
    const engine::Ref self(this);
    try {
        // Looked up here because this method is public and configNode_ stays null until
        // OnInitialize has run.
        const auto node = Core::Config()->GetConfigNode<FacebookConfigNode>(FacebookConfigNode::ConfigKey);
        Sdk().Init(
            {.appId = node->appId,
             .clientToken = node->clientToken,
             .cookie = node->cookie,
             .logging = Log::CanDisplayLog(FilteredLogger::Severity::Info),
             .status = node->status,
             .xfbml = node->xfbml},
            [self](bool hidden) {
                if (self) self->OnHideGame(hidden);
            },
            [self] {
                if (self) self->OnInitComplete();
            });
    } catch (const std::exception& error) {
        // A refusal would only be repeated, so it stays the last attempt.
        if (IsRefusal(error))
            return Log::ErrorFormat("{0} :: {1} :: FB.Init failed: {2}", kName, "InitializeSdk", error);
        Log::ErrorFormat("{0} :: {1} :: Unexpected FB.Init error: {2}", kName, "InitializeSdk", error);
        // Lets a later call try again. After a refusal the flag stays set, so the check at the top
        // ends each further call.
        initStarted_ = false;
    }
}

// The order counts: the consent goes in before the app is activated and any queued event is sent,
// so the SDK handles them under the user's choice. SdkInitialized comes last, when the queue is
// already empty.
void FacebookService::OnInitComplete() {
    Log::InfoFormat("{0} :: {1}", kName, "OnInitComplete");
    initStarted_ = false;
    if (consentService_) {
        SetLegalConsent();
        SetAdvertisingIdConsent();
    }
    Sdk().ActivateApp();
    // Sends the oldest event first. The pop waits for the loop's step, so the reference to the
    // front stays valid during the call.
    for (; !eventsQueue_.empty(); eventsQueue_.pop()) {
        const FbEvent& event = eventsQueue_.front();
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    }
    SdkInitialized();
}

void FacebookService::OnHideGame(bool hidden) {
    Log::InfoFormat("{0} :: {1} :: {2}", kName, "OnHideGame", hidden);
    (hidden ? ViewWillShow : ViewClosed)();
}

// A legal change that comes before the SDK has started needs no action, as OnInitComplete reads
// the current status itself.
void FacebookService::OnConsentChanged(ConsentType consentType) {
    if (IsSdkInitialized()) {
        if (consentType == ConsentType::Legal) SetLegalConsent();
    } else if (consentType == ConsentType::AdvertisingIdentifier) {
        InitializeSdkIfDue();
    }
}

// Asks whether there is an answer, not whether it is yes. Denied gives true, since the SDK may
// start and is then told of the refusal; Unavailable gives true as well, after a warning; only
// Unknown holds the start back.
bool FacebookService::HasAdvertisingIdConsents() const {
    const ConsentStatus status = consentService_->FirstConsent(ConsentType::AdvertisingIdentifier).Status;
    if (status == ConsentStatus::Unavailable) {
        Log::WarningFormat(
            "{0} :: {1} :: Advertising ID Consent Status Unavailable. Check Consent Service configuration, Facebook "
            "required Advertising Id consent for proper working.",
            kName, "HasAdvertisingIdConsents");
    }
    return status != ConsentStatus::Unknown;
}

// Anything but Granted turns automatic event logging off, so an unknown status counts as a no. The
// processing options are touched only on Granted.
void FacebookService::SetLegalConsent() const {
    const ConsentStatus status = consentService_->GetConsentStatus(UsercentricsServiceId);
    Log::InfoFormat("{0} :: {1} :: {2}", kName, "SetLegalConsent", status);
    if (status == ConsentStatus::Granted) Sdk().SetDataProcessingOptions({});
    Sdk().SetAutoLogAppEventsEnabled(status == ConsentStatus::Granted);
}

void FacebookService::SetAdvertisingIdConsent() const {
    const ConsentStatus status = consentService_->FirstConsent(ConsentType::AdvertisingIdentifier).Status;
    Log::InfoFormat("{0} :: {1} :: {2}", kName, "SetAdvertisingIdConsent", status);
    // Unknown and Unavailable are no answer from the user, so the SDK's own setting is left as it
    // is.
    if (status == ConsentStatus::Granted || status == ConsentStatus::Denied) {
        Sdk().SetAdvertiserTrackingEnabled(status == ConsentStatus::Granted);
    }
}

bool FacebookService::IsSdkInitialized() const {
    return Sdk().IsInitialized();
}

// The operation only names the call in the warning.
bool FacebookService::IsReadyFor(const char* operation) const {
    if (IsSdkInitialized()) return true;
    Log::WarningFormat("{0} :: {1} :: {2}", kName, operation, FacebookNotInitializedMessage);
    return false;
}

// Warns even when the event is kept, because the check is the same one that guards the calls that
// get dropped.
void FacebookService::SendOrQueue(const char* operation, FbEvent event) {
    if (IsReadyFor(operation)) return Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    eventsQueue_.push(std::move(event));
}

void FacebookService::LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                               const EventParameters& parameters) {
    SendOrQueue("LogEvent", {logEventName, parameters, valueToSum});
}

// The last, empty braces are the value to sum: this event has none. Level 7 is sent with fb_level
// = 7 and no value.
void FacebookService::LogLevelEvent(int level) {
    SendOrQueue("LogLevelEvent", {"fb_mobile_level_achieved", {{"fb_level", level}}, {}});
}

// Success is sent as the number 1 or 0, not as a boolean.
void FacebookService::LogCompletedTutorial(const std::string& contentId, bool success) {
    SendOrQueue("LogCompletedTutorial",
                {"fb_mobile_tutorial_completion", {{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}}, {}});
}

// The total goes in as the event's value, not among its parameters.
void FacebookService::LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                           float totalValue) {
    SendOrQueue(
        "LogSpentCreditsEvent",
        {"fb_mobile_spent_credits", {{"fb_content_id", contentId}, {"fb_content_type", contentType}}, totalValue});
}

void FacebookService::LogPurchase(float purchaseValue, const std::string& currency, const EventParameters& parameters) {
    if (IsReadyFor("LogPurchase")) Sdk().LogPurchase(purchaseValue, currency, parameters);
}

bool FacebookService::IsLoggedIn() const {
    return Sdk().IsLoggedIn();
}

// If the SDK is not ready the callback is never called, not even with an error. The same holds for
// GraphApiCall, ShareLink and Invite.
void FacebookService::FacebookLogin(const Permissions& permissions, bool readPermission,
                                    Callback<ILoginResult> callback) {
    if (IsReadyFor("FacebookLogin")) Sdk().LogIn(permissions, readPermission, OrIgnore(std::move(callback)));
}

void FacebookService::FacebookLogout() {
    if (IsReadyFor("FacebookLogout")) Sdk().LogOut();
}

void FacebookService::GraphApiCall(const std::string& query, HttpMethod httpMethod, const StringMap& formData,
                                   Callback<IGraphApiResult> callback) {
    if (IsReadyFor("GraphApiCall")) Sdk().Api(query, httpMethod, formData, OrIgnore(std::move(callback)));
}

void FacebookService::ShareLink(const std::string& link, Callback<IShareResult> callback) {
    if (IsReadyFor("ShareLink")) Sdk().ShareLink(link, OrIgnore(std::move(callback)));
}

void FacebookService::Invite(const std::string& message, Callback<IInviteResult> callback) {
    if (IsReadyFor("Invite")) Sdk().AppRequest(message, OrIgnore(std::move(callback)));
}

}  // namespace Velmora::Facebook
