/*
 * Describes the app-open settings to the reflection system by field name and keeps their numbers
 * from being negative.
 */
#include "sdk/advertising/appopen/AppOpenAdsConfigNode.h"

namespace Velmora::Advertisements::AppOpen {

void AppOpenAdsConfiguration::Describe(engine::TypeBuilder<AppOpenAdsConfiguration>& type) {
    using Self = AppOpenAdsConfiguration;
    type.Field("showAutomaticallyOnWarmLaunch", &Self::showAutomaticallyOnWarmLaunch)
        .Field("showAutomaticallyOnColdLaunch", &Self::showAutomaticallyOnColdLaunch)
        .Field("automaticLaunchTimeoutInSeconds", &Self::automaticLaunchTimeoutInSeconds)
        .Field("minimumTimeBetweenAdsInSeconds", &Self::minimumTimeBetweenAdsInSeconds)
        .Field("minimumTimeAfterFullscreenAdInSeconds", &Self::minimumTimeAfterFullscreenAdInSeconds)
        .Field("coolDownPeriodInDays", &Self::coolDownPeriodInDays);
}

void AppOpenAdsConfiguration::Validate() {
    // With zero as the first argument, std::max also turns a NaN into 0. A limit of 0 makes an
    // automatic attempt give up without waiting for an ad.
    automaticLaunchTimeoutInSeconds = std::max(0.f, automaticLaunchTimeoutInSeconds);
    // The loop goes over pointers so that the fields themselves change: -5 becomes 0, and 20 stays
    // 20.
    for (int* number :
         {&minimumTimeBetweenAdsInSeconds, &minimumTimeAfterFullscreenAdInSeconds, &coolDownPeriodInDays}) {
        *number = std::max(0, *number);
    }
}

void AppOpenAdsConfigNode::Describe(engine::TypeBuilder<AppOpenAdsConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("configuration", &AppOpenAdsConfigNode::configuration)
        .Field("disableInEditor", &AppOpenAdsConfigNode::disableInEditor);
}

bool AppOpenAdsConfigNode::Validate() {
    // The numbers are corrected before the base class validates, and its verdict is the result.
    configuration.Validate();
    return ConfigNode::Validate();
}

}  // namespace Velmora::Advertisements::AppOpen
