#pragma once

#include "engine/async/Task.h"
#include "sdk/services/configurator/AnalyticsHandler.h"
#include "sdk/services/configurator/WebConfiguratorRemoteConfigHandler.h"

namespace Velmora::WebConfigurator {

// Begins a download of its own after each start of the SDK, and reports the experiment again once a patch names one.
class TrackEventsBehaviour : public engine::Object {
public:
    TrackEventsBehaviour();

private:
    void TrackEvent();
    engine::Task<> ReportSoon();

    AnalyticsWrapper analyticsWrapper_;
    std::shared_ptr<WebConfiguratorRemoteConfigHandler> handler_;
};

}  // namespace Velmora::WebConfigurator
