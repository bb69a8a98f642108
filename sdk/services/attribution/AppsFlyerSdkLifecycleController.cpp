/*
 * Initialises the attribution SDK and later starts it. InitializeSdk has to come first; until then
 * StartAttributionProvider only logs and returns. A start without the needed consents waits, and
 * ConsentChanged calls StartAttributionProvider again once they are there. The additional data are
 * then fetched, and StartWith starts the SDK between the two hooks. The listener and the started
 * and in-progress flags are shared by the whole process, while a generation number in each
 * controller tells a cancelled start from a current one.
 */
#include "sdk/services/attribution/AppsFlyerSdkLifecycleController.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/attribution/AttributionBridge.h"

namespace Velmora::Attribution {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

constexpr const char* kName = "AppsFlyerSdkLifecycleController";
constexpr const char* kStart = "StartAttributionProvider";

// Kept outside the controller, so that a new service in the same process finds the listener and
// knows that the SDK is already running.
struct ProcessState {
    engine::Ref<AppsFlyerListener> appsFlyerListener;
    bool appsFlyerStarted = false;
    bool appsFlyerStartInProgress = false;
};
engine::Static<ProcessState> process;

AttributionBridge& Sdk() {
    return PlatformBridge<AttributionBridge>();
}

}  // namespace

bool AppsFlyerSdkLifecycleController::IsAttributionProviderStarted() {
    return process->appsFlyerStarted;
}

bool AppsFlyerSdkLifecycleController::IsStartingOrStarted() {
    // Also true while the additional data are being fetched, when SetCustomUserId already turns
    // new ids away.
    return process->appsFlyerStarted || process->appsFlyerStartInProgress;
}

engine::Ref<AppsFlyerListener> AppsFlyerSdkLifecycleController::Listener() {
    return process->appsFlyerListener;
}

void AppsFlyerSdkLifecycleController::Initialize(std::shared_ptr<AppsFlyerConfigNode> configNode, StartHooks hooks) {
    configNode_ = std::move(configNode);
    hooks_ = std::move(hooks);
    consentService_ = Core::GetService<Privacy::IConsentService>();
    firebaseMessagingService_ = Core::GetService<Firebase::IFirebaseMessagingService>();
}

void AppsFlyerSdkLifecycleController::Deinitialize() {
    // Removal goes by the object that Listen subscribed, which is the data controller and not this
    // one. The listener itself stays for the next service.
    if (const auto listener = Listener()) {
        listener->ConversionDataSuccess.RemoveAll(&attributionDataController_);
        listener->ConversionDataFail.RemoveAll(&attributionDataController_);
        listener->DeepLinkReceived.RemoveAll(&attributionDataController_);
    }
    if (const auto consent = std::exchange(consentService_, {})) consent->ConsentChanged.RemoveAll(this);
    if (const auto messaging = std::exchange(firebaseMessagingService_, {})) messaging->TokenReceived.RemoveAll(this);
    // The in-progress flag is cleared here because StartWith returns early for a cancelled start
    // and would leave it set, blocking later starts.
    waitingForConsent_ = process->appsFlyerStartInProgress = false;
    // Makes a pending data callback stale: a start made at generation 0 comes back, finds 1 and
    // stops in StartWith.
    ++startupGeneration_;
    hooks_ = {};
}

bool AppsFlyerSdkLifecycleController::InitializeSdk(const std::string& customerUserId) {
    // Reads the old value and sets the flag in one step, so a nested call made during the work
    // below returns false too.
    if (std::exchange(appsFlyerInitialized_, true)) {
        Log::InfoFormat("{0} :: {1} :: AppsFlyer SDK is already initialized.", kName, "InitializeSdk");
        return false;
    }
    // Has to precede InitSdk, which is given the listener that this call creates, and it puts the
    // handlers in place before the SDK can report anything.
    Listen();
    const auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    Sdk().InitSdk(configNode_->devKey, metadata->StoreApplicationIdentifier(), Listener());
    if (customerUserId.empty()) {
        Log::InfoFormat(
            "{0} :: {1} :: Customer User ID is not available. AppsFlyer will continue without Customer User ID.", kName,
            "InitializeSdk");
    } else {
        // Set before StartSdk, so that the first launch the SDK reports already carries the id.
        Sdk().SetCustomerUserId(customerUserId);
    }
    Sdk().SubscribeForDeepLink();
    Sdk().SetIsDebug(configNode_->debugMode);
    Sdk().EnableTcfDataCollection(true);
    return true;
}

void AppsFlyerSdkLifecycleController::Listen() {
    // A reference to the process-wide slot, so the assignment below stores the listener for later
    // services as well. The node is persistent so that a scene change does not destroy it.
    auto& listener = process->appsFlyerListener;
    if (!listener) {
        const auto node = engine::Scene::Add("AppsFlyerListener");
        node->SetPersistent(true);
        listener = node->Add<AppsFlyerListener>();
    }
    using Data = AppsFlyerAttributionDataController;
    listener->ConversionDataSuccess.Add(&attributionDataController_, &Data::OnConversionDataSuccess);
    listener->ConversionDataFail.Add(&attributionDataController_, &Data::OnConversionDataFail);
    listener->DeepLinkReceived.Add(&attributionDataController_, &Data::OnDeepLink);
}

// Can be called repeatedly: a running or finished start is left alone, and missing consent turns
// the call into a wait.
void AppsFlyerSdkLifecycleController::StartAttributionProvider() {
    if (process->appsFlyerStarted) return Log::InfoFormat("{0} :: {1} :: already started", kName, kStart);
    if (process->appsFlyerStartInProgress)
        return Log::InfoFormat("{0} :: {1} :: start already in progress", kName, kStart);
    if (!appsFlyerInitialized_ || !consentService_) {
        return Log::InfoFormat(
            "{0} :: {1} :: AppsFlyer SDK is not initialized yet. Waiting for Customer User ID source.", kName, kStart);
    }
    if (!HasRequiredConsents()) return WaitForConsent();

    Log::InfoFormat("{0} :: {1}", kName, kStart);
    // Set before the request, because the data may arrive at once. StartWith clears the flag, and
    // setting it afterwards would leave it stuck at true.
    process->appsFlyerStartInProgress = true;
    additionalDataController_.GetAdditionalData(
        [self = engine::Ref(this), generation = startupGeneration_](const StringMap& data) {
            if (self) self->StartWith(data, generation);
        });
}

// A refusal does not hold the start back; only not knowing does.
bool AppsFlyerSdkLifecycleController::HasRequiredConsents() const {
    if (!consentService_->DidAskForConsent(ConsentType::Legal | ConsentType::AdvertisingIdentifier)) return false;
    const ConsentStatus status = consentService_->FirstConsent(ConsentType::AdvertisingIdentifier).Status;
    if (status == ConsentStatus::Unavailable) {
        Log::WarningFormat(
            "{0} :: {1} :: Advertising ID Consent Status is Unavailable. Check Consent Service configuration as "
            "AppsFlyer requires Advertising Id consent to work properly.",
            kName, "HasRequiredConsents");
    }
    // Unavailable passes with only the warning above; Unknown is the one status that returns false
    // here.
    return status != ConsentStatus::Unknown;
}

void AppsFlyerSdkLifecycleController::WaitForConsent() {
    Log::InfoFormat("{0} :: {1} :: Waiting for consent", kName, kStart);
    // Subscribes only on the first call of a wait, so that several start requests do not make
    // ConsentChanged run several times for one change.
    if (!std::exchange(waitingForConsent_, true)) {
        consentService_->ConsentChanged.Add(this, &AppsFlyerSdkLifecycleController::ConsentChanged);
    }
    additionalDataController_.CreateDataSources();
}

void AppsFlyerSdkLifecycleController::ConsentChanged(ConsentType consentType) {
    Log::InfoFormat("{0} :: {1} :: {2}", kName, "ConsentChanged", ToString(consentType));
    // Comes before the early return, because a denied age check must stop data sharing even while
    // other consents are still open.
    if (consentType == ConsentType::AgeCompliance) StopSharingIfUnderAge();
    if (!HasRequiredConsents()) return;
    // Unsubscribed before the start, so that further consent changes do not request it again. The
    // cleared flag lets a later wait subscribe anew.
    consentService_->ConsentChanged.RemoveAll(this);
    waitingForConsent_ = false;
    StartAttributionProvider();
}

void AppsFlyerSdkLifecycleController::StopSharingIfUnderAge() const {
    // Only Denied sets the filter; any other status leaves sharing as it is.
    if (consentService_->FirstConsent(ConsentType::AgeCompliance).Status != ConsentStatus::Denied) return;
    Log::InfoFormat("{0} :: {1} :: Age compliance denied, disable data sharing", kName, "ConsentChanged");
    // The SDK takes "all" to mean every partner.
    Sdk().SetSharingFilterForPartners({"all"});
}

void AppsFlyerSdkLifecycleController::StartWith(const StringMap& additionalData, int generationAtStart) {
    if (generationAtStart != startupGeneration_) {
        return Log::InfoFormat("{0} :: {1} :: AppsFlyer start was cancelled.", kName, kStart);
    }
    // Cleared first, so that a step that throws leaves a later start possible.
    process->appsFlyerStartInProgress = false;
    // A copy, because a hook that leads to Deinitialize would empty hooks_ while it is still
    // running.
    const StartHooks hooks = hooks_;
    // The sharing filter and the data set by willStart come before StartSdk, so that they already
    // hold for the first session.
    StopSharingIfUnderAge();
    hooks.willStart(additionalData);
    Sdk().StartSdk();
    // Set after StartSdk, so a throw there leaves it false, and before the started hook, so its
    // receivers see the provider as started.
    process->appsFlyerStarted = true;
    TrackUninstalls();
    hooks.started();
}

void AppsFlyerSdkLifecycleController::TrackUninstalls() {
    if (!firebaseMessagingService_) return;
    const auto send = [](const std::string& token) { Sdk().UpdateServerUninstallToken(token); };
    // A token that is already known is sent at once. Otherwise the first one is awaited, with this
    // as the key by which Deinitialize removes the subscription.
    if (const std::string token = firebaseMessagingService_->PushToken(); !token.empty()) return send(token);
    firebaseMessagingService_->TokenReceived.Add(this, send);
}

}  // namespace Velmora::Attribution
