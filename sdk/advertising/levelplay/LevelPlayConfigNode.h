#pragma once

#include "sdk/advertising/levelplay/MediationSdk.h"
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Advertisements::LevelPlay {

// Each is a list of the mediation's ad unit ids, with commas between them.
struct AdUnitsConfiguration {
    static void Describe(engine::TypeBuilder<AdUnitsConfiguration>& type);
    // False if there are no ids at all.
    bool Validate() const;

    std::string interstitialIds;
    std::string rewardedIds;
    std::string bannerIds;
};

// Trimmed, with the empty ones kept. An empty text is one empty id.
std::vector<std::string> SplitAdUnitIds(std::string_view ids);

// Whether a provider reports after each load, or once none of its ads is loading.
enum class AdLoadStrategy { ReadyWhenFirst, WaitForAllLoaded };

struct AdUnitManagerConfiguration {
    static void Describe(engine::TypeBuilder<AdUnitManagerConfiguration>& type);

    bool reloadAdsDespiteReady = false;
    bool reloadAdsOnClose = true;
    bool reloadAdsOnFailed = false;
    AdLoadStrategy loadStrategy = AdLoadStrategy::ReadyWhenFirst;
    std::uint32_t increaseBidFloorByPercentRewarded = 20;
    std::uint32_t increaseBidFloorByPercentInterstitial = 15;
    std::uint32_t numberOfRetriesInterstitial = 1;
    std::uint32_t numberOfRetriesRewarded = 1;
    float fixedRevenue = 0.001f;  // presumed of an ad that reports none
    bool verboseAdUnitLogs = false;
};

// A class of users, by the most that a thousand of their impressions earn.
struct DynamicSegment {
    static void Describe(engine::TypeBuilder<DynamicSegment>& type);

    std::string segmentName;
    double appleThreshold = 0;
    double androidThreshold = 0;
};

// For the build: whether to include one network's adapter.
struct AdapterUseChoice {
    static void Describe(engine::TypeBuilder<AdapterUseChoice>& type);

    std::string adapterName;
    bool use = true;
    bool isRequired = false;
    bool isDefault = false;
};

// The settings of the mediation adapter.
class LevelPlayConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "LevelPlayConfigNode";

    static void Describe(engine::TypeBuilder<LevelPlayConfigNode>& type);
    static std::shared_ptr<LevelPlayConfigNode> Get();
    std::string Key() const override { return ConfigKey; }
    // Sorts the segments, highest first.
    bool Validate() override;

    std::vector<std::string> GetAdUnitIds(AdFormat format) const;
    // The lowest segment whose threshold is not below the price; null above them all.
    const DynamicSegment* FindSegment(double ecpm) const;

    std::string appKey = "invalid";
    std::string adMobAppId = "invalid";
    std::string serviceId = "9dchbL797";  // whose legal consent the start waits for
    std::string segmentName = "istestwithbid";
    bool enableTestSuite = true;
    bool enableMediationLogs = false;
    bool shouldTrackNetworkState = true;
    bool automaticRewardedLoading = true;
    bool startMediationOnInitialization = true;
    bool interstitialDynamicSegmentation = false;
    bool rewardedDynamicSegmentation = false;
    std::vector<AdapterUseChoice> appleAdapters;
    std::vector<AdapterUseChoice> androidAdapters;
    AdUnitsConfiguration adUnitsConfiguration;
    AdUnitManagerConfiguration adUnitManagerConfiguration;
    std::vector<DynamicSegment> dynamicSegments{
        {"HighestValuable", 300, 300}, {"HigherValuable", 130, 150}, {"HighValuable", 70, 90}, {"Valuable", 50, 60},
        {"LowValuable", 30, 30},       {"LowerValuable", 20, 20},    {"LowestValuable", 0, 0}};
};

}  // namespace Velmora::Advertisements::LevelPlay
