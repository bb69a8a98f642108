#include "sdk/revenue/BasicAnalyticsTracking.h"

#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/revenue/DisplayBridge.h"
#include "sdk/services/PlatformBridge.h"

namespace Velmora::BusinessLogic {
namespace {

using Firebase::FindRemoteValue;
using Firebase::IsRemoteFlagOn;

bool IsTablet() {
    try {
        return PlatformBridge<DisplayBridge>().GetMetrics().IsTablet();
    } catch (const std::exception& error) {
        Log::InfoFormat(
            "BasicAnalyticsTracking :: IsTablet :: The screen cannot be measured, and counts as a phone's: {0}", error);
        return false;
    }
}

}  // namespace

BasicAnalyticsTracking::BasicAnalyticsTracking(const ConfigNodePtr& configNode) : Tracker("BasicAnalyticsTracking") {
    if (firebaseService_ && !IsTablet()) {
        firebaseService_->LogEventOnce("no_tablet");
        eventHistory.AddToHistory("firebase: no_tablet");
    }
    SetConfiguration(*configNode, nullptr);
}

void BasicAnalyticsTracking::SetConfiguration(const BusinessLogicConfigNode& configNode,
                                              const Firebase::RemoteValues& remoteConfig) {
    mediationClicks_ = {configNode.facebookMediationClickedEvents, configNode.mmpMediationClickedEvents,
                        configNode.tiktokMediationClickedEvents};
    crossPromotionClicks_ = {configNode.facebookCrossPromotionClickedEvents, configNode.mmpCrossPromotionClickedEvents,
                             configNode.tikTokCrossPromotionClickedEvents};
    if (!remoteConfig || !configNode.importFirebaseConfig) return;
    const std::pair<const char*, bool&> switches[] = {
        {"MEDIATION_CLICK_FB", mediationClicks_.facebook},   {"MEDIATION_CLICK_MMP", mediationClicks_.mmp},
        {"MEDIATION_CLICK_TIKTOK", mediationClicks_.tikTok}, {"CP_CLICK_FB", crossPromotionClicks_.facebook},
        {"CP_CLICK_MMP", crossPromotionClicks_.mmp},         {"CP_CLICK_TIKTOK", crossPromotionClicks_.tikTok},
    };
    for (const auto& [key, isOn] : switches) {
        if (remoteConfig->contains(key)) isOn = IsRemoteFlagOn(remoteConfig, key);
    }
    ReportHighPerformanceDevice(remoteConfig);
}

void BasicAnalyticsTracking::ReportHighPerformanceDevice(const Firebase::RemoteValues& remoteConfig) {
    if (const auto models = FindRemoteValue(remoteConfig, HighPerformanceDevicesRemoteConfigKey)) {
        isHighPerformanceDevice_ = engine::Contains(*models, engine::Device::Model());
    }
    if (!isHighPerformanceDevice_) return;

    const auto isOff = [&](const char* key) {
        return engine::EqualsIgnoreCase(FindRemoteValue(remoteConfig, key).value_or(""), "FALSE");
    };
    if (firebaseService_) firebaseService_->LogEventOnce(HighPerformanceDeviceEventName);
    if (!isOff(HighPerformanceFacebookTrackingKey)) Send(Destination::Facebook, HighPerformanceDeviceEventName);
    if (!isOff(HighPerformanceTikTokTrackingKey)) Send(Destination::TikTok, HighPerformanceDeviceEventName);
    if (IsRemoteFlagOn(remoteConfig, HighPerformanceAppsFlyerTrackingKey))
        Send(Destination::Mmp, HighPerformanceDeviceEventName);
}

void BasicAnalyticsTracking::TrackAdDisplay(const std::string& adType, const std::string& placement) {
    if (!firebaseService_) return;
    firebaseService_->LogEvent("ad", {{"ad_type", adType}, {"ad_location", placement}});
    if (adType == "rewarded") firebaseService_->LogEvent("ad_video", {{"ad_location", placement}});
    eventHistory.AddToHistory("ad: " + adType + " - " + placement);
}

void BasicAnalyticsTracking::TrackAdFill(const std::string& adType) {
    if (!firebaseService_) return eventHistory.AddToHistory("No firebase service.");
    firebaseService_->LogEvent("ad_fill", {{"ad_type", adType}});
    eventHistory.AddToHistory("ad_fill: " + adType);
}

void BasicAnalyticsTracking::TrackAdFail(const std::string& adType, const std::string& placement) {
    if (!firebaseService_) return;
    firebaseService_->LogEvent("ad_fail", {{"ad_type", adType}, {"ad_location", placement}});
    eventHistory.AddToHistory("ad_fail: " + adType + " - " + placement);
}

void BasicAnalyticsTracking::TrackAdClick(bool isCrossPromotion) {
    const ClickSwitches& switches = isCrossPromotion ? crossPromotionClicks_ : mediationClicks_;
    const std::string eventName = isCrossPromotion ? "cp_click" : "mediation_click";
    if (switches.facebook) SendAndNote(Destination::Facebook, eventName, "facebook: ");
    if (switches.mmp) SendAndNote(Destination::Mmp, eventName, "mmp: ");
    if (switches.tikTok) SendAndNote(Destination::TikTok, eventName, "tiktok: ");
}

void BasicAnalyticsTracking::ConversionDataReceived(const EventParameters& conversionData) {
    const auto field = [&](const char* key) -> std::optional<std::string> {
        const EventValue* value = conversionData.Find(key);
        if (!value || std::holds_alternative<std::monostate>(*value)) return std::nullopt;
        return ToString(*value);
    };
    try {
        if (const auto status = field("af_status")) {
            const std::string source = status == "Non-organic" ? field("media_source").value_or("organic") : "organic";
            SetUserProperty("ad_network", source);
            engine::Prefs::SetString(kAdSourceKey, source);
        }
        if (const auto campaign = field("campaign")) SetUserProperty("campaign", *campaign);
        if (const auto creative = field("af_ad")) SetUserProperty("creative", *creative);
    } catch (const std::exception& error) {
        Log::WarningFormat("AppsFlyerProvider :: onConversionDataSuccess :: {0}", error);
    }
}

void BasicAnalyticsTracking::ConversionDataFail(const std::string& error) {
    Log::WarningFormat("{0} :: {1} :: Fail to received conversion data with error => {2}", "BasicAnalyticsTracking",
                       "ConversionDataFail", error);
    SetUserProperty("ad_network", "unknown");
}

void BasicAnalyticsTracking::SetUserProperty(const std::string& name, const std::string& value) const {
    if (firebaseService_) firebaseService_->SetUserPropertyString(name, value);
}

}  // namespace Velmora::BusinessLogic
