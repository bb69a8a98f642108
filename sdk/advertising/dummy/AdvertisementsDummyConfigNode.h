/*
 * Holds the settings that make dummy ad providers behave in a chosen way: whether an ad is found,
 * how long preparing and showing take, and whether the show succeeds.
 * AdvertisementsDummyConfigNode has one collection for each kind of ad, and a collection has one
 * DummyAdConfiguration for each emulated provider type it supports. Rewarded ads have an OpenRTB
 * dummy as well, so their collection is the derived one.
 */
#pragma once

#include "engine/core/Math.h"
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Advertisements::Dummy {

enum class EmulatedProviderType { Mediation, CrossPromotion, OpenRtb };

// How one dummy provider behaves. Times are seconds of game time.
struct DummyAdConfiguration {
    static constexpr const char* DefaultAdUnitHeader = "AdUnit not entered";
    static constexpr const char* DefaultContentString = "[]";  // no text
    // Replaces prepareTimeSeconds when hasAds is false, so a failed prepare ends after half a
    // second whatever that time is.
    static constexpr float failIfNoAdsAfter = 0.5f;

    static void Describe(engine::TypeBuilder<DummyAdConfiguration>& type);

    // The header and the colour have to stay the first two fields in this order, because the
    // defaults in AdvertisementsDummyConfigNode are aggregate initializers that give these two and
    // leave the rest at their own defaults.
    std::string adUnitHeader = DefaultAdUnitHeader;
    engine::Color backgroundColor{0.6f, 0, 0, 1};
    std::string contentString = DefaultContentString;

    bool hasAds = true;
    float prepareTimeSeconds = 2;
    double expectedRevenue = 0;
    bool prepareAutomaticallyDuringImpression = false;
    // Counted from the moment the ad is told to show, not from the start of showDelay.
    float delayForPrepareDuringShow = 0.2f;

    bool showSuccessfully = true;
    float showDelay = 0.2f;
    float duration = 3;
    float closeButtonAfterSeconds = 0;
    float autoCloseAfterSeconds = 1;  // after the duration; 0 leaves the ad open
};

// The dummies of one kind of ad.
struct AdUnitConfigCollection {
    static void Describe(engine::TypeBuilder<AdUnitConfigCollection>& type);

    DummyAdConfiguration mediation;
    DummyAdConfiguration crossPromo;
};

struct AdUnitConfigCollectionWithOpenRtb : AdUnitConfigCollection {
    static void Describe(engine::TypeBuilder<AdUnitConfigCollectionWithOpenRtb>& type);

    DummyAdConfiguration openRtb;
};

// The settings of the dummy providers. It is the advertising node's useDummyProvidersOnDevice that loads them.
class AdvertisementsDummyConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "AdvertisementsDummyConfigNode";

    static void Describe(engine::TypeBuilder<AdvertisementsDummyConfigNode>& type);
    static std::shared_ptr<AdvertisementsDummyConfigNode> Get();
    std::string Key() const override { return ConfigKey; }

    // Null where there is no such dummy.
    AdUnitConfigCollection* GetAdUnitCollection(const engine::Type& resultType);
    DummyAdConfiguration* GetAdConfig(const engine::Type& resultType, EmulatedProviderType proivderType);
    const std::string& TemplateName(EmulatedProviderType providerType) const;

    // Full-screen panels, in the file templates/dummy_ads
    std::string mediationTemplate = "CanvasDummyAd";
    std::string crossPromotionTemplate = "AdvertisementsDummyCrossPromo";
    std::string openRtbTemplate = "AdvertisementsDummyOpenRTB";

    // Copied into each rewarded result when it is created; a show that fails takes the reward
    // back.
    bool rewardsGranted = true;
    bool useOnDevice = false;
    bool runFullscreenAdsHalfScale = false;

    // The inner braces fill the base, mediation before crossPromo, and the last entry fills
    // openRtb.
    AdUnitConfigCollectionWithOpenRtb rewardedConfiguration{
        {{"Mediation Rewarded", {0.5f, 0.2f, 0.7f, 1}}, {"CrossPromotion Rewarded", {0.9f, 0, 0, 1}}},
        {"OpenRTB Rewarded", {0.3f, 0.5f, 0.9f, 1}}};
    AdUnitConfigCollection interstitialConfiguration{{"Mediation Interstitial", {0.3f, 0.4f, 0.5f, 1}},
                                                     {"CrossPromotion Interstitial", {0.9f, 0.3f, 0, 1}}};
    AdUnitConfigCollection bannerConfiguration{{"Mediation Banner", {0, 0.3f, 0.5f, 1}},
                                               {"CrossPromotion Banner", {0.5f, 0.1f, 0, 1}}};
    AdUnitConfigCollection appOpenConfiguration{{"Mediation App Open Ad", {0.9f, 0.9f, 0, 0.8f}},
                                                {"CrossPromotion App Open", {0.2f, 0.6f, 0.9f, 0.8f}}};
};

}  // namespace Velmora::Advertisements::Dummy
