/*
 * Starts the Google Mobile Ads SDK when the consent status allows it and passes the
 * personalization choice to it. Initialize checks the consent once and then again at each change
 * of legal consent; CheckConsent sets the personalization and calls StartSdk, whose callback marks
 * the service as initialized and raises GoogleMobileAdsInitialized. The SDK state is held outside
 * the service, so a new service object sees that the SDK already runs.
 */
#include "sdk/advertising/google/GoogleMobileAdsService.h"

#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/PlatformBridge.h"
#include "sdk/services/privacy/IConsentService.h"

namespace Velmora::Advertisements::GoogleMobileAds {
namespace {

using namespace Privacy;

enum class SdkState { NotStarted, Starting, Started };
engine::Static<SdkState> sdkState;

GoogleAdsSdk& Sdk() {
    return PlatformBridge<GoogleAdsSdk>();
}

}  // namespace

void GoogleMobileAdsConfigNode::Describe(engine::TypeBuilder<GoogleMobileAdsConfigNode>& type) {
    using Self = GoogleMobileAdsConfigNode;
    type.Base<ConfigNode>()
        .Field("disableService", &Self::disableService)
        .Field("registerTestDevices", &Self::registerTestDevices)
        .Field("testAndroidDevices", &Self::testAndroidDevices)
        .Field("testIosDevices", &Self::testIosDevices)
        .Field("adMobAppId", &Self::adMobAppId)
        .Field("admobAppOpenAdId", &Self::admobAppOpenAdId)
        .Field("delayAppMeasurementInit", &Self::delayAppMeasurementInit);
}

void GoogleMobileAdsService::Describe(engine::TypeBuilder<GoogleMobileAdsService>& type) {
    // Initialize looks up the consent service, which has to be there by then.
    type.Base<ICoreService>().Attribute(InitializeAfterServices<IConsentService>());
}

bool GoogleMobileAdsService::GoogleMobileAdsSdkInitialized() {
    return *sdkState == SdkState::Started;
}

void GoogleMobileAdsService::SetPublisherPrivacyPersonalization(bool enabled) {
    Sdk().SetPersonalization(enabled);
}

void GoogleMobileAdsService::Initialize() {
    const auto config = Core::Config()->GetConfigNode<GoogleMobileAdsConfigNode>(GoogleMobileAdsConfigNode::ConfigKey);
    if (GoogleMobileAdsSdkInitialized() || config->disableService) {
        Log::Info(GoogleMobileAdsSdkInitialized() ? "Google Mobile Ads SDK is already initialized."
                                                  : "GoogleMobileAds Service is disabled.");
        // No SDK callback will follow in either case, so the flag is set here.
        isInitialized_ = true;
        return;
    }
    // Set before CheckConsent, which may start the SDK at once.
    if (config->registerTestDevices) Sdk().SetTestDevices(config->testAndroidDevices);

    const auto consent = Core::GetService<IConsentService>();
    if (!consent) return Log::Error("Consent service is not available.");
    CheckConsent();
    consent->ConsentChanged.Add(this, [this](ConsentType changed) {
        if (Overlap(changed, ConsentType::Legal)) CheckConsent();
    });
}

void GoogleMobileAdsService::Deinitialize() {
    if (const auto consent = Core::GetService<IConsentService>()) consent->ConsentChanged.RemoveAll(this);
    isInitialized_ = false;
}

void GoogleMobileAdsService::CheckConsent() {
    const auto consent = Core::GetService<IConsentService>();
    const ConsentStatus status = consent->GetConsentStatus(AdMobUsercentricsServiceId);
    // An unknown status leaves the SDK off until a later consent change calls this method again.
    if (status == ConsentStatus::Unknown) return;
    // Granted passes true and any other known status passes false, with one exception: Unavailable
    // before consent was asked for leaves the SDK's personalization as it is. The SDK starts in
    // each of these cases.
    if (status != ConsentStatus::Unavailable || consent->DidAskForConsent(ConsentType::Legal)) {
        SetPublisherPrivacyPersonalization(status == ConsentStatus::Granted);
    }
    StartSdk();
}

void GoogleMobileAdsService::StartSdk() {
    if (*sdkState != SdkState::NotStarted) return;
    // Keeps a consent change that arrives before the callback from starting the SDK a second time.
    sdkState = SdkState::Starting;
    Sdk().Initialize([self = engine::Ref(this)] {
        Log::Info("Google Mobile Ads SDK initialized successfully.");
        // Recorded even if the service is gone, because the SDK runs on without it.
        sdkState = SdkState::Started;
        if (!self) return;
        self->isInitialized_ = true;
        self->GoogleMobileAdsInitialized();
    });
}

void GoogleMobileAdsService::OpenAdInspector() const {
    Sdk().OpenAdInspector([](const std::string& error) {
        if (!error.empty()) Log::WarningFormat("Ad Inspector not displayed due to {0}.", error);
    });
}

}  // namespace Velmora::Advertisements::GoogleMobileAds
