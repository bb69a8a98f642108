#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/reflect/TypeBuilder.h"

// What the adapter needs of the outside mediation SDK. Every answer comes later, on the main thread.
namespace Velmora::Advertisements::LevelPlay {

enum class AdFormat { Rewarded, Interstitial, Banner };

// Of a result interface or one derived from it. Throws ArgumentException for any other kind of ad.
AdFormat FormatOf(const engine::Type& resultType);

struct AdInfo {
    std::string AdUnitId;
    std::string PlacementName;
    std::optional<double> Revenue;  // US dollars for one impression
    std::string Precision;
};

struct AdError {
    std::string AdUnitId;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

struct AdReward {
    std::string Name;
    int Amount = 0;
};

struct ImpressionData {
    std::string format;
    std::string network;
    std::string adUnitName;
    std::string instanceName;
    std::string segmentName;
    std::string placement;
    std::optional<double> revenue;
};

// What happens to one ad.
struct AdCallbacks {
    engine::Delegate<const AdInfo&> OnAdLoaded;
    engine::Delegate<const AdError&> OnAdLoadFailed;
    engine::Delegate<const AdInfo&> OnAdDisplayed;
    engine::Delegate<const AdInfo&, const AdError&> OnAdDisplayFailed;
    engine::Delegate<const AdInfo&> OnAdClicked;
    // Of full-screen ads
    engine::Delegate<const AdInfo&> OnAdClosed;
    engine::Delegate<const AdInfo&> OnAdInfoChanged;
    engine::Delegate<const AdInfo&, const AdReward&> OnAdRewarded;
    // Of banners
    engine::Delegate<const AdInfo&> OnAdCollapsed;
    engine::Delegate<const AdInfo&> OnAdExpanded;
    engine::Delegate<const AdInfo&> OnAdLeftApplication;
};

// One ad unit in the SDK. It can be loaded again after each show. A banner appears only when it is shown.
class MediationAd : public AdCallbacks {
public:
    virtual ~MediationAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void Hide() = 0;  // a banner
    virtual void Destroy() = 0;
};

class MediationSdk {
public:
    static void Describe(engine::TypeBuilder<MediationSdk>&) {}
    // The platform's.
    static MediationSdk& Current();
    virtual ~MediationSdk() = default;

    // Before the start
    virtual void SetAdapterLogging(bool enabled) = 0;
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetChildDirected(bool isChildDirected) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetGdprConsent(bool hasConsent) = 0;
    // Tells the audience network that no limits on data use apply.
    virtual void ClearAudienceNetworkLimits() = 0;

    virtual void Initialize(const std::string& appKey, const std::string& userId) = 0;
    engine::Delegate<bool /*adQualityEnabled*/> Initialized;
    engine::Delegate<const std::string& /*error*/> InitializationFailed;

    // The floor is in US dollars for a thousand impressions.
    virtual std::shared_ptr<MediationAd> CreateAd(AdFormat format, const std::string& adUnitId, double bidFloor) = 0;
    virtual bool IsPlacementCapped(AdFormat format, const std::string& placement) const = 0;
    virtual void SetSegment(const std::string& segmentName) = 0;
    engine::Delegate<const ImpressionData&> ImpressionDataReady;

    // The ad-quality service
    virtual void StartAdQuality(const std::string& appKey, const std::string& userId) = 0;
    virtual void ChangeAdQualityUserId(const std::string& userId) = 0;

    // For testers
    virtual void LaunchTestSuite() = 0;
    virtual void ValidateIntegration() = 0;
};

}  // namespace Velmora::Advertisements::LevelPlay
