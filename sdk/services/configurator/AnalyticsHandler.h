#pragma once

#include "sdk/services/analytics/IFirebaseService.h"

namespace Velmora::WebConfigurator {

// Analytics that says in the log what it did, or that it is not installed.
class AnalyticsWrapper {
public:
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) const;
    void TrackEvent(const std::string& eventName, const EventParameters& parameters) const;
};

// Tells analytics which diff is in force: an experiment's, or a plain group's.
class AnalyticsHandler {
public:
    static constexpr const char* ExperimentUserPropertyName = "diffUuid";
    static constexpr const char* GroupUserPropertyName = "groupDiffUuid";
    static constexpr const char* GroupEventName = "groupDiff";

    void SetUpConfigDiffAnalytics() const;

private:
    AnalyticsWrapper analyticsWrapper_;
};

}  // namespace Velmora::WebConfigurator
