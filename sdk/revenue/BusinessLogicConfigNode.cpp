#include "sdk/revenue/BusinessLogicConfigNode.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::BusinessLogic {

void ThresholdCalculatorConfiguration::Describe(engine::TypeBuilder<ThresholdCalculatorConfiguration>& type) {
    type.Field("thresholds", &ThresholdCalculatorConfiguration::thresholds)
        .Field("eventsEnabled", &ThresholdCalculatorConfiguration::eventsEnabled);
}

void BusinessLogicConfigNode::Describe(engine::TypeBuilder<BusinessLogicConfigNode>& type) {
    using Node = BusinessLogicConfigNode;
    type.Base<ConfigNode>()
        .Field("importFirebaseConfig", &Node::importFirebaseConfig)
        .Field("facebookMediationClickedEvents", &Node::facebookMediationClickedEvents)
        .Field("mmpMediationClickedEvents", &Node::mmpMediationClickedEvents)
        .Field("tiktokMediationClickedEvents", &Node::tiktokMediationClickedEvents)
        .Field("useDynamicRevenueFb", &Node::useDynamicRevenueFb)
        .Field("useDynamicRevenueMmp", &Node::useDynamicRevenueMmp)
        .Field("useDynamicRevenueTikTok", &Node::useDynamicRevenueTikTok)
        .Field("facebookCrossPromotionClickedEvents", &Node::facebookCrossPromotionClickedEvents)
        .Field("mmpCrossPromotionClickedEvents", &Node::mmpCrossPromotionClickedEvents)
        .Field("tikTokCrossPromotionClickedEvents", &Node::tikTokCrossPromotionClickedEvents)
        .Field("firebaseAdRevenueThresholds", &Node::firebaseAdRevenueThresholds)
        .Field("mmpAdRevenueThresholds", &Node::mmpAdRevenueThresholds)
        .Field("facebookAdRevenueThresholds", &Node::facebookAdRevenueThresholds)
        .Field("tikTokAdRevenueThresholds", &Node::tikTokAdRevenueThresholds)
        .Field("mmpIapRevenueThresholds", &Node::mmpIapRevenueThresholds)
        .Field("facebookIapRevenueThresholds", &Node::facebookIapRevenueThresholds)
        .Field("tikTokIapRevenueThresholds", &Node::tikTokIapRevenueThresholds)
        .Field("debugMode", &Node::debugMode);
}

bool BusinessLogicConfigNode::Validate() {
    for (auto* list : {&firebaseAdRevenueThresholds, &mmpAdRevenueThresholds, &facebookAdRevenueThresholds,
                       &tikTokAdRevenueThresholds, &mmpIapRevenueThresholds, &facebookIapRevenueThresholds,
                       &tikTokIapRevenueThresholds}) {
        std::vector<float>& amounts = list->thresholds;
        std::ranges::sort(amounts);
        if (amounts.empty() || amounts.front() != 0) amounts.insert(amounts.begin(), 0);
    }
    return ConfigNode::Validate();
}

}  // namespace Velmora::BusinessLogic
