#pragma once

#include "sdk/revenue/Tracker.h"

namespace Velmora::BusinessLogic {

// Reports what ads do, what kind of device this is, and where the user came from.
class BasicAnalyticsTracking final : public Tracker {
public:
    static constexpr const char* HighPerformanceDeviceEventName = "high_performance_device";
    static constexpr const char* HighPerformanceDevicesRemoteConfigKey = "HIGH_PERFORMANCE_DEVICES";
    static constexpr const char* HighPerformanceFacebookTrackingKey = "HIGH_PERFORMANCE_FACEBOOK_TRACKING";
    static constexpr const char* HighPerformanceTikTokTrackingKey = "HIGH_PERFORMANCE_TIKTOK_TRACKING";
    static constexpr const char* HighPerformanceAppsFlyerTrackingKey = "HIGH_PERFORMANCE_APPSFLYER_TRACKING";

    explicit BasicAnalyticsTracking(const ConfigNodePtr& configNode);
    void SetConfiguration(const BusinessLogicConfigNode& configNode, const Firebase::RemoteValues& remoteConfig);

    void TrackAdDisplay(const std::string& adType, const std::string& placement);
    void TrackAdFill(const std::string& adType);
    void TrackAdFail(const std::string& adType, const std::string& placement);
    void TrackAdClick(bool isCrossPromotion);

    void ConversionDataReceived(const EventParameters& conversionData);
    void ConversionDataFail(const std::string& error);

private:
    // Who hears of a click on one kind of ad.
    struct ClickSwitches {
        bool facebook = false;
        bool mmp = false;
        bool tikTok = false;
    };

    void ReportHighPerformanceDevice(const Firebase::RemoteValues& remoteConfig);
    void SetUserProperty(const std::string& name, const std::string& value) const;

    ClickSwitches mediationClicks_;
    ClickSwitches crossPromotionClicks_;
    bool isHighPerformanceDevice_ = false;
};

}  // namespace Velmora::BusinessLogic
