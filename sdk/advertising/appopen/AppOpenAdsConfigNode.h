#pragma once

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Advertisements::AppOpen {

struct AppOpenAdsConfiguration {
    static void Describe(engine::TypeBuilder<AppOpenAdsConfiguration>& type);
    // Raises negative numbers to zero.
    void Validate();

    bool showAutomaticallyOnWarmLaunch = false;
    bool showAutomaticallyOnColdLaunch = false;
    float automaticLaunchTimeoutInSeconds = 5;  // how long either waits for an ad
    int minimumTimeBetweenAdsInSeconds = 20;
    int minimumTimeAfterFullscreenAdInSeconds = 20;  // 0 switches the rule off
    int coolDownPeriodInDays = 0;                    // after the first launch
};

// When an app-open ad may show.
class AppOpenAdsConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "AppOpenAdsConfigNode";

    static void Describe(engine::TypeBuilder<AppOpenAdsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    bool Validate() override;

    AppOpenAdsConfiguration configuration;
    bool disableInEditor = true;  // for the authoring tools
};

}  // namespace Velmora::Advertisements::AppOpen
