/*
 * Starts a load through a fresh handler after each start of the SDK and sets the user property for
 * a diff that belongs to an experiment. A diff known beforehand is reported after a short delay,
 * and the next update of the node brings one more report.
 */
#include "sdk/services/configurator/tools/TrackEventsBehaviour.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"

namespace Velmora::WebConfigurator {

TrackEventsBehaviour::TrackEventsBehaviour() {
    Log::Info("TrackEventsBehaviour");
    if (Core::IsInitialized()) TrackEvent();
    Core::InitializationSucceeded().Add(this, &TrackEventsBehaviour::TrackEvent);
}

void TrackEventsBehaviour::TrackEvent() {
    handler_ = std::make_shared<WebConfiguratorRemoteConfigHandler>();
    Log::Info("AnalyticsBehaviour TrackEvent");
    const auto diff = RemoteDiffConfigNode::Current();
    if (!diff->diffUuid.empty()) ReportSoon();
    // Registered before Initialize, so that an update made during that call is not missed.
    diff->UpdatedExternally.Add(this, [this, &updated = diff->UpdatedExternally] {
        updated.RemoveAll(this);
        ReportSoon();
    });
    handler_->Initialize({});
}

engine::Task<> TrackEventsBehaviour::ReportSoon() {
    co_await engine::Delay(std::chrono::milliseconds(100));
    const auto diff = RemoteDiffConfigNode::Current();
    // A plain diff of a group has no experiment, so nothing is set for it even though it has a
    // diffUuid.
    if (diff->experimentUuid.empty()) co_return;
    analyticsWrapper_.SetUserProperty(AnalyticsHandler::ExperimentUserPropertyName, diff->diffUuid);
    Log::Info("AnalyticsBehaviour SetUserProperty diffUuid: " + diff->diffUuid);
}

}  // namespace Velmora::WebConfigurator
