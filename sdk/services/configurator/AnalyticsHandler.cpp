#include "sdk/services/configurator/AnalyticsHandler.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"

namespace Velmora::WebConfigurator {

void AnalyticsWrapper::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) const {
    const auto analytics = Core::GetService<Firebase::IFirebaseService>();
    if (analytics) analytics->SetUserPropertyString(propertyName, propertyValue);
    Log::InfoFormat("Analytics Wrapper {0} user property '{1}':'{2}'",
                    analytics ? "setting" : "failed to set (Firebase not installed)", propertyName, propertyValue);
}

void AnalyticsWrapper::TrackEvent(const std::string& eventName, const EventParameters& parameters) const {
    const auto analytics = Core::GetService<Firebase::IFirebaseService>();
    if (analytics) analytics->LogEvent(eventName, parameters);
    Log::Info([&] {
        std::string text = engine::Format("Analytics Wrapper {0} '{1}' with '{2}' parameter(s)\n",
                                          analytics ? "logged event" : "failed to log event (Firebase not installed)",
                                          eventName, parameters.size());
        for (const auto& [key, value] : parameters) text += "'" + key + "':'" + ToString(value) + "'\n";
        return text;
    });
}

void AnalyticsHandler::SetUpConfigDiffAnalytics() const {
    const auto diff = RemoteDiffConfigNode::Current();
    if (diff->diffUuid.empty()) {
        return Log::Warning(
            "Could not set analytics. Diff Uuid in retrieved diff is null or empty. Make sure config and schema are "
            "uploaded for current version of the application");
    }
    const bool isGroup = diff->experimentUuid.empty();
    analyticsWrapper_.SetUserProperty(isGroup ? GroupUserPropertyName : ExperimentUserPropertyName, diff->diffUuid);
    analyticsWrapper_.SetUserProperty(isGroup ? ExperimentUserPropertyName : GroupUserPropertyName, "");
    if (isGroup) analyticsWrapper_.TrackEvent(GroupEventName, {{"uuid", diff->diffUuid}});
}

}  // namespace Velmora::WebConfigurator
