/*
 * Describes the LevelPlay settings to the engine's type system by field name, and answers the
 * questions the ad wrappers and managers put to them. Ad unit ids are kept as one comma-separated
 * text per format and are split on each request. Validate also puts the dynamic segments in order,
 * and FindSegment depends on the order of that list, so validation has to come before the first
 * lookup.
 */
#include "sdk/advertising/levelplay/LevelPlayConfigNode.h"

#include "engine/core/Strings.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

using engine::TypeBuilder;

namespace Velmora::Advertisements::LevelPlay {

void AdUnitsConfiguration::Describe(TypeBuilder<AdUnitsConfiguration>& type) {
    // Each quoted name is paired with a member by hand, so a new setting needs a line here as well
    // as its declaration.
    type.Field("interstitialIds", &AdUnitsConfiguration::interstitialIds)
        .Field("rewardedIds", &AdUnitsConfiguration::rewardedIds)
        .Field("bannerIds", &AdUnitsConfiguration::bannerIds);
}

bool AdUnitsConfiguration::Validate() const {
    // One filled format is enough. Only the raw text is tested, so a text of nothing but spaces or
    // commas passes too.
    if (!interstitialIds.empty() || !rewardedIds.empty() || !bannerIds.empty()) return true;
    Log::Error("[LevelPlay] No ad unit ids are set. Ads will not work.");
    return false;
}

std::vector<std::string> SplitAdUnitIds(std::string_view ids) {
    std::vector<std::string> pieces = engine::Split(ids, ',');
    // Pieces are trimmed but not filtered: "a, b" gives "a" and "b", while in "a, ,b" the middle
    // piece stays as an empty string. Duplicates stay as well.
    for (std::string& piece : pieces) piece = engine::Trim(piece);
    return pieces;
}

void AdUnitManagerConfiguration::Describe(TypeBuilder<AdUnitManagerConfiguration>& type) {
    using Self = AdUnitManagerConfiguration;
    type.Field("reloadAdsDespiteReady", &Self::reloadAdsDespiteReady)
        .Field("reloadAdsOnClose", &Self::reloadAdsOnClose)
        .Field("reloadAdsOnFailed", &Self::reloadAdsOnFailed)
        .Field("loadStrategy", &Self::loadStrategy)
        .Field("increaseBidFloorByPercentRewarded", &Self::increaseBidFloorByPercentRewarded)
        .Field("increaseBidFloorByPercentInterstitial", &Self::increaseBidFloorByPercentInterstitial)
        .Field("numberOfRetriesInterstitial", &Self::numberOfRetriesInterstitial)
        .Field("numberOfRetriesRewarded", &Self::numberOfRetriesRewarded)
        .Field("fixedRevenue", &Self::fixedRevenue)
        .Field("verboseAdUnitLogs", &Self::verboseAdUnitLogs);
}

void DynamicSegment::Describe(TypeBuilder<DynamicSegment>& type) {
    type.Field("segmentName", &DynamicSegment::segmentName)
        .Field("appleThreshold", &DynamicSegment::appleThreshold)
        .Field("androidThreshold", &DynamicSegment::androidThreshold);
}

void AdapterUseChoice::Describe(TypeBuilder<AdapterUseChoice>& type) {
    type.Field("adapterName", &AdapterUseChoice::adapterName)
        .Field("use", &AdapterUseChoice::use)
        .Field("isRequired", &AdapterUseChoice::isRequired)
        .Field("isDefault", &AdapterUseChoice::isDefault);
}

void LevelPlayConfigNode::Describe(TypeBuilder<LevelPlayConfigNode>& type) {
    using Self = LevelPlayConfigNode;
    // Base adds what ConfigNode describes, so the inherited settings are part of this node too.
    type.Base<ConfigNode>()
        .Field("appKey", &Self::appKey)
        .Field("adMobAppId", &Self::adMobAppId)
        .Field("serviceId", &Self::serviceId)
        .Field("segmentName", &Self::segmentName)
        .Field("enableTestSuite", &Self::enableTestSuite)
        .Field("enableMediationLogs", &Self::enableMediationLogs)
        .Field("shouldTrackNetworkState", &Self::shouldTrackNetworkState)
        .Field("automaticRewardedLoading", &Self::automaticRewardedLoading)
        .Field("startMediationOnInitialization", &Self::startMediationOnInitialization)
        .Field("interstitialDynamicSegmentation", &Self::interstitialDynamicSegmentation)
        .Field("rewardedDynamicSegmentation", &Self::rewardedDynamicSegmentation)
        .Field("appleAdapters", &Self::appleAdapters)
        .Field("androidAdapters", &Self::androidAdapters)
        .Field("adUnitsConfiguration", &Self::adUnitsConfiguration)
        .Field("adUnitManagerConfiguration", &Self::adUnitManagerConfiguration)
        .Field("dynamicSegments", &Self::dynamicSegments);
}

std::shared_ptr<LevelPlayConfigNode> LevelPlayConfigNode::Get() {
    // Every ad wrapper calls this while it is being constructed, so Core::Config() must be
    // available before the first one is made.
    return Core::Config()->GetConfigNode<LevelPlayConfigNode>(ConfigKey);
}

bool LevelPlayConfigNode::Validate() {
    // Highest first. The sort is stable, so segments with equal thresholds keep their configured
    // order.
    std::ranges::stable_sort(dynamicSegments, std::greater(), &DynamicSegment::appleThreshold);
    // The result is dropped on purpose of the flow here: missing ids are logged, but only
    // ConfigNode::Validate decides what is returned.
    adUnitsConfiguration.Validate();
    return ConfigNode::Validate();
}

std::vector<std::string> LevelPlayConfigNode::GetAdUnitIds(AdFormat format) const {
    const AdUnitsConfiguration& ids = adUnitsConfiguration;
    // Formats other than rewarded and interstitial get the banner ids.
    return SplitAdUnitIds(format == AdFormat::Rewarded       ? ids.rewardedIds
                          : format == AdFormat::Interstitial ? ids.interstitialIds
                                                             : ids.bannerIds);
}

// Walks the list until a threshold lies below the eCPM and returns the entry before it. With
// thresholds 30, 20 and 10 in list order, an eCPM of 15 passes 30 and 20, stops at 10 and gives
// the segment of 20; an eCPM of exactly 20 gives the same one. The result is null if the list is
// empty or its first threshold is already below the eCPM. It points into dynamicSegments, so it
// must not be kept across a change or a new sort of that list.
const DynamicSegment* LevelPlayConfigNode::FindSegment(double ecpm) const {
    const DynamicSegment* found = nullptr;
    for (const DynamicSegment& segment : dynamicSegments) {
        if (segment.androidThreshold < ecpm) break;
        found = &segment;
    }
    return found;
}

}  // namespace Velmora::Advertisements::LevelPlay
