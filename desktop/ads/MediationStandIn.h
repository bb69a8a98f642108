#pragma once

#include "sdk/advertising/google/GoogleMobileAdsService.h"
#include "sdk/advertising/levelplay/MediationSdk.h"

namespace engine {
class TypeRegistry;
}

namespace desktop {

// Stands in for the ad mediation, with no network. The settings' "mediation" section says how long a load takes, what
// each ad unit earns, and whether loads and shows succeed. A load whose floor is above that revenue fails.
class MediationStandIn final : public Velmora::Advertisements::LevelPlay::MediationSdk, public engine::Object {
public:
    using AdFormat = Velmora::Advertisements::LevelPlay::AdFormat;
    using MediationAd = Velmora::Advertisements::LevelPlay::MediationAd;

    void SetAdapterLogging(bool enabled) override;
    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetChildDirected(bool isChildDirected) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetGdprConsent(bool hasConsent) override;
    void ClearAudienceNetworkLimits() override;
    void Initialize(const std::string& appKey, const std::string& userId) override;

    std::shared_ptr<MediationAd> CreateAd(AdFormat format, const std::string& adUnitId, double bidFloor) override;
    bool IsPlacementCapped(AdFormat, const std::string&) const override { return false; }
    void SetSegment(const std::string& segmentName) override;

    void StartAdQuality(const std::string& appKey, const std::string& userId) override;
    void ChangeAdQualityUserId(const std::string& userId) override;
    void LaunchTestSuite() override;
    void ValidateIntegration() override;
};

// Stands in for the ad partner's own SDK: it only records.
class GoogleAdsStandIn final : public Velmora::Advertisements::GoogleMobileAds::GoogleAdsSdk {
public:
    void SetTestDevices(const std::vector<std::string>& deviceIds) override;
    void SetPersonalization(bool enabled) override;
    void Initialize(Velmora::Action done) override;
    void OpenAdInspector(std::function<void(const std::string& error)> closed) override;
};

void RegisterAdStandIns(engine::TypeRegistry& registry);

}  // namespace desktop
