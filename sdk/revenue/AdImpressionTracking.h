#pragma once

#include "sdk/advertising/model/AdImpressionInfo.h"
#include "sdk/revenue/ThresholdCalculator.h"
#include "sdk/revenue/Tracker.h"

namespace Velmora::BusinessLogic {

// An impression that the game reports itself.
class CustomAdImpressionInfo final : public Advertisements::AdImpressionInfo {
public:
    CustomAdImpressionInfo(Attribution::AdRevenueMediation mediation, std::string placement, double revenue,
                           std::string adNetwork, std::string adFormat, std::string adUnitId);
};

// Reports each paid impression, and once each threshold that the user's lifetime ad revenue passes.
class AdImpressionTracking final : public Tracker {
public:
    explicit AdImpressionTracking(const ConfigNodePtr& configNode);

    // From any thread.
    void TrackAdImpression(const Advertisements::IAdImpressionInfo& impressionData);
    void SetConfiguration(const BusinessLogicConfigNode& configNode, const Firebase::RemoteValues& config);

private:
    // The ad sources whose users a destination hears about.
    struct SourceFilter {
        bool Accepts(const char* check) const;

        std::vector<std::string> whitelist;  // empty for all
        std::vector<std::string> blacklist;
    };
    static constexpr double kDefaultDynamicThreshold = 0.05;

    void ReportImpression(const Advertisements::IAdImpressionInfo& impression);
    void SendEventsWithAdRevenue(double revenue);
    void PrepareDynamicRevenue(const Firebase::RemoteValues& config);
    void SendDynamicAdRevenueEvent();
    bool IsAnyDynamicEventOn() const {
        return dynamicAdRevenueFacebook_ || dynamicAdRevenueMmp_ || dynamicAdRevenueTikTok_;
    }

    LifetimeRevenue lifetimeRevenue_{"TRELK_LIFETIME_REVENUE"};
    ThresholdCalculator firebaseThresholdCalculator_;
    ThresholdCalculator mmpThresholdCalculator_;
    ThresholdCalculator facebookThresholdCalculator_;
    ThresholdCalculator tikTokThresholdCalculator_;
    SourceFilter mmpSources_;
    SourceFilter facebookSources_;

    // One further threshold, which remote values set.
    bool dynamicAdRevenueFacebook_ = false;
    bool dynamicAdRevenueMmp_ = false;
    bool dynamicAdRevenueTikTok_ = false;
    double dynamicAdRevenueThreshold_ = kDefaultDynamicThreshold;
    bool dynamicAdRevenueReached_ = lifetimeRevenue_.Revenue() >= kDefaultDynamicThreshold;
};

}  // namespace Velmora::BusinessLogic
