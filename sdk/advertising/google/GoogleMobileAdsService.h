#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Advertisements::GoogleMobileAds {

// What the service needs of the outside SDK.
class GoogleAdsSdk {
public:
    static void Describe(engine::TypeBuilder<GoogleAdsSdk>&) {}
    virtual ~GoogleAdsSdk() = default;

    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
    virtual void SetPersonalization(bool enabled) = 0;
    virtual void Initialize(Action done) = 0;
    // The error is empty if the inspector was shown.
    virtual void OpenAdInspector(std::function<void(const std::string& error)> closed) = 0;
};

class GoogleMobileAdsConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "GoogleMobileAds";

    static void Describe(engine::TypeBuilder<GoogleMobileAdsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    bool disableService = false;
    bool registerTestDevices = false;
    std::vector<std::string> testAndroidDevices;

    // For the build
    std::vector<std::string> testIosDevices;
    std::string adMobAppId;
    std::string admobAppOpenAdId;
    bool delayAppMeasurementInit = false;
};

// Starts the SDK once in a process, when its consent is known, and keeps its personalisation in step with that consent.
class GoogleMobileAdsService : public virtual ICoreService {
public:
    static constexpr const char* AdMobUsercentricsServiceId = "r7rvuoyDz";

    static void Describe(engine::TypeBuilder<GoogleMobileAdsService>& type);

    static bool GoogleMobileAdsSdkInitialized();
    static void SetPublisherPrivacyPersonalization(bool enabled);

    // Only once the SDK has started, unless the service is disabled.
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    void Deinitialize() override;
    engine::Delegate<> GoogleMobileAdsInitialized;

    void OpenAdInspector() const;

private:
    void CheckConsent();
    void StartSdk();

    bool isInitialized_ = false;
};

}  // namespace Velmora::Advertisements::GoogleMobileAds
