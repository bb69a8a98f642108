#pragma once

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::BusinessLogic {

// Amounts of lifetime revenue, in US dollars, at which an event is due.
struct ThresholdCalculatorConfiguration {
    static void Describe(engine::TypeBuilder<ThresholdCalculatorConfiguration>& type);

    std::vector<float> thresholds;
    bool eventsEnabled = true;
};

// "mmp" is the attribution service.
class BusinessLogicConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "businessLogic";
    static constexpr const char* DefaultNodeFileName = "Business Logic Config Node";

    static void Describe(engine::TypeBuilder<BusinessLogicConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    // Makes every list ascend from 0.
    bool Validate() override;
    void OnDeserialization() override { Validate(); }

    // Whether remote values are fetched, and may override what follows.
    bool importFirebaseConfig = true;

    bool facebookMediationClickedEvents = false;
    bool mmpMediationClickedEvents = false;
    bool tiktokMediationClickedEvents = false;
    bool useDynamicRevenueFb = false;
    bool useDynamicRevenueMmp = false;
    bool useDynamicRevenueTikTok = false;
    bool facebookCrossPromotionClickedEvents = false;
    bool mmpCrossPromotionClickedEvents = false;
    bool tikTokCrossPromotionClickedEvents = false;

    ThresholdCalculatorConfiguration firebaseAdRevenueThresholds{{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1, 2}};
    ThresholdCalculatorConfiguration mmpAdRevenueThresholds{{0, 0.3f, 0.4f, 0.5f, 0.7f, 1, 2}, false};
    ThresholdCalculatorConfiguration facebookAdRevenueThresholds{
        {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 10, 20, 50}};
    ThresholdCalculatorConfiguration tikTokAdRevenueThresholds = facebookAdRevenueThresholds;
    ThresholdCalculatorConfiguration mmpIapRevenueThresholds{{0}, false};
    ThresholdCalculatorConfiguration facebookIapRevenueThresholds{{0}, false};
    ThresholdCalculatorConfiguration tikTokIapRevenueThresholds{{0}, false};

    bool debugMode = false;  // has no effect

private:
    void OnContentExternallyUpdated() override { Validate(); }
};

using ConfigNodePtr = std::shared_ptr<BusinessLogicConfigNode>;

}  // namespace Velmora::BusinessLogic
