#include "sdk/revenue/AdImpressionTracking.h"

#include <algorithm>

#include "engine/async/MainThread.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::BusinessLogic {
namespace {

using Advertisements::IAdImpressionInfo;
using Attribution::AdRevenueMediation;
using engine::ToText;
using Firebase::FindRemoteValue;
using Firebase::IsRemoteFlagOn;

// Any other mediation is "Custom".
constexpr std::pair<AdRevenueMediation, std::string_view> kMediationNames[] = {
    {AdRevenueMediation::LevelPlay, "LevelPlay"},
    {AdRevenueMediation::AppLovinMax, "AlMAX"},
    {AdRevenueMediation::AdMob, "AdMob"},
};

std::string NameOf(AdRevenueMediation mediation) {
    for (const auto& [kind, name] : kMediationNames) {
        if (kind == mediation) return std::string(name);
    }
    return "Custom";
}

AdRevenueMediation KindOf(std::string_view mediation) {
    for (const auto& [kind, name] : kMediationNames) {
        if (name == mediation) return kind;
    }
    return AdRevenueMediation::Custom;
}

// "ad_revenue_over_0_1"
std::string OverEvent(float threshold) {
    return "ad_revenue_over_" + engine::Replace(ToText(threshold), ".", "_");
}

// "ad_revenue_0_10_usd"
std::string UsdEvent(float threshold) {
    return "ad_revenue_" + engine::Replace(ToText(threshold, "F2"), ".", "_") + "_usd";
}

}  // namespace

CustomAdImpressionInfo::CustomAdImpressionInfo(AdRevenueMediation mediation, std::string placement, double revenue,
                                               std::string adNetwork, std::string adFormat, std::string adUnitId)
    : AdImpressionInfo(NameOf(mediation), std::move(placement), revenue, std::move(adNetwork), std::move(adFormat),
                       std::move(adUnitId)) {}

AdImpressionTracking::AdImpressionTracking(const ConfigNodePtr& configNode)
    : Tracker("AdImpressionTracking"),
      firebaseThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::firebaseAdRevenueThresholds),
      mmpThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::mmpAdRevenueThresholds),
      facebookThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::facebookAdRevenueThresholds),
      tikTokThresholdCalculator_(lifetimeRevenue_, configNode, &BusinessLogicConfigNode::tikTokAdRevenueThresholds) {}

void AdImpressionTracking::TrackAdImpression(const IAdImpressionInfo& impressionData) {
    if (engine::MainThread::IsCurrent()) {
        SendEventsWithAdRevenue(impressionData.Revenue());
        return ReportImpression(impressionData);
    }
    const Advertisements::AdImpressionInfo copy(impressionData.Mediation(), impressionData.Placement(),
                                                impressionData.Revenue(), impressionData.AdNetwork(),
                                                impressionData.AdFormat(), impressionData.AdUnitId());
    engine::MainThread::Post([self = engine::Ref(this), copy] {
        if (self) self->TrackAdImpression(copy);
    });
}

void AdImpressionTracking::ReportImpression(const IAdImpressionInfo& impression) {
    const AdRevenueMediation kind = KindOf(impression.Mediation());
    const double revenue = impression.Revenue();
    // That one mediation reports its impressions to analytics by itself.
    if (firebaseService_ && kind != AdRevenueMediation::AdMob) {
        firebaseService_->LogEvent(
            "ad_impression", {{"ad_platform", kind == AdRevenueMediation::LevelPlay ? "ironSource" : "appLovinMAX"},
                              {"ad_source", impression.AdNetwork()},
                              {"ad_format", impression.AdFormat()},
                              {"ad_unit_name", impression.Placement()},
                              {"currency", "USD"},
                              {"value", revenue}});
    }
    if (attributionService_) {
        attributionService_->LogAdRevenue(impression.AdNetwork(), kind, revenue, "USD",
                                          {{"ad_unit", impression.AdFormat()}});
    }
    if (facebookService_)
        facebookService_->LogEvent("AdImpression", static_cast<float>(revenue), {{"fb_currency", "USD"}});
    if (firebaseService_ || attributionService_) {
        eventHistory.AddToHistory(engine::Format("ad impression :{0} revenue {1} ({2}/{3}) ", impression.AdFormat(),
                                                 revenue, engine::Value::Of(kind).ToText(), impression.AdNetwork()));
    }
}

void AdImpressionTracking::SendEventsWithAdRevenue(double revenue) {
    lifetimeRevenue_.Increase(revenue);
    firebaseThresholdCalculator_.CalculateThreshold([this](float threshold) {
        if (!firebaseService_) return;
        eventHistory.AddToHistory("firebase: ad_revenue_over_" + ToText(threshold));
        firebaseService_->LogEventOnce(OverEvent(threshold));
    });
    mmpThresholdCalculator_.CalculateThreshold([this](float threshold) {
        if (mmpSources_.Accepts("IsMmpWhitelisted") && Send(Destination::Mmp, OverEvent(threshold))) {
            eventHistory.AddToHistory("ad_revenue_over_" + ToText(threshold));
        }
    });
    facebookThresholdCalculator_.CalculateThreshold([this](float threshold) {
        if (facebookSources_.Accepts("IsFbWhitelisted")) SendAndNote(Destination::Facebook, UsdEvent(threshold));
    });
    tikTokThresholdCalculator_.CalculateThreshold(
        [this](float threshold) { SendAndNote(Destination::TikTok, UsdEvent(threshold)); });
    SendDynamicAdRevenueEvent();
}

bool AdImpressionTracking::SourceFilter::Accepts(const char* check) const {
    const std::string source = engine::Prefs::GetString(kAdSourceKey, "unknown");
    const bool accepted =
        std::ranges::count(blacklist, source) == 0 && (whitelist.empty() || std::ranges::count(whitelist, source) > 0);
    Log::InfoFormat("{0} :: {1} :: source=>{2} :: isWhitelisted=>{3}", "AdImpressionTracking", check, source, accepted);
    return accepted;
}

void AdImpressionTracking::SetConfiguration(const BusinessLogicConfigNode& configNode,
                                            const Firebase::RemoteValues& config) {
    if (!configNode.importFirebaseConfig) {
        dynamicAdRevenueFacebook_ = configNode.useDynamicRevenueFb;
        dynamicAdRevenueMmp_ = configNode.useDynamicRevenueMmp;
        dynamicAdRevenueTikTok_ = configNode.useDynamicRevenueTikTok;
        return;
    }
    const auto list = [&](const char* key) { return SplitList(FindRemoteValue(config, key).value_or("")); };
    facebookSources_ = {list("FB_REVENUE_WHITELIST"), list("FB_REVENUE_BLACKLIST")};
    mmpSources_ = {list("AF_REVENUE_WHITELIST"), list("AF_REVENUE_BLACKLIST")};
    if (config) PrepareDynamicRevenue(config);
    if (IsRemoteFlagOn(config, "AF_TRACKING_IMPRESSION")) mmpThresholdCalculator_.SetEventsEnabled(true);
}

void AdImpressionTracking::PrepareDynamicRevenue(const Firebase::RemoteValues& config) {
    dynamicAdRevenueFacebook_ |= IsRemoteFlagOn(config, "AD_REVENUE_DYNAMIC_FB");
    dynamicAdRevenueMmp_ |= IsRemoteFlagOn(config, "AD_REVENUE_DYNAMIC_MMP");
    dynamicAdRevenueTikTok_ |= IsRemoteFlagOn(config, "AD_REVENUE_DYNAMIC_TIKTOK");
    if (!IsAnyDynamicEventOn()) return;

    if (const auto threshold = FindRemoteValue(config, "AD_REVENUE_DYNAMIC_THRESHOLD")) {
        dynamicAdRevenueThreshold_ = TryParseAmount(*threshold).value_or(kDefaultDynamicThreshold);
    }
    dynamicAdRevenueReached_ = lifetimeRevenue_.Revenue() >= dynamicAdRevenueThreshold_;
}

void AdImpressionTracking::SendDynamicAdRevenueEvent() {
    if (dynamicAdRevenueReached_ || !IsAnyDynamicEventOn() || lifetimeRevenue_.Revenue() < dynamicAdRevenueThreshold_)
        return;
    dynamicAdRevenueReached_ = true;
    if (dynamicAdRevenueFacebook_) SendAndNote(Destination::Facebook, "ad_revenue_dynamic_fb");
    if (dynamicAdRevenueTikTok_) SendAndNote(Destination::TikTok, "ad_revenue_dynamic_tiktok");
    if (dynamicAdRevenueMmp_) SendAndNote(Destination::Mmp, "ad_revenue_dynamic_mmp");
}

}  // namespace Velmora::BusinessLogic
