#pragma once

#include "sdk/foundation/core/CoreService.h"
#include "sdk/services/configurator/AnalyticsHandler.h"
#include "sdk/services/configurator/ConfigDiffController.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"

namespace Velmora::WebConfigurator {

// The client of the web service that hands each player a patch to the SDK's configuration. It asks only when told to.
class WebConfiguratorService final : public CoreService {
public:
    static void Describe(engine::TypeBuilder<WebConfiguratorService>& type);

    // A diff that arrives is cached and announced, but not applied.
    void DownloadConfigDiff(DiffCallback downloadCallback);
    void DownloadAndApplyConfigDiff(ResultCallback callback);
    // Permanently. An empty diff changes nothing, but counts as applied.
    void ApplyConfigDiff(const std::string& configDiff);
    std::string GetLastDownloadedConfigDiff() const { return ConfigDiffCache::GetCachedConfigDiff(); }
    void ScheduleNextExperimentDiffCancellation() { controller_.cancellationHandler.CancelNextExperimentDiff = true; }
    void SetUpConfigAnalytics() const { analyticsHandler_.SetUpConfigDiffAnalytics(); }

    const std::shared_ptr<WebConfigurator::RemoteDiffConfigNode>& RemoteDiffConfigNode() const {
        return remoteDiffConfigNode_;
    }
    bool IsDownloadingConfigDiff() const { return controller_.IsDownloading(); }
    bool HasDownloadedConfigDiff() const { return controller_.IsDownloaded(); }
    bool HasAppliedConfigDiff() const { return hasAppliedConfigDiff_; }
    bool TesterMode() const { return TesterModeController::IsTesterModeEnabled(); }
    void SetTesterMode(bool enabled) { TesterModeController::SetIsTesterModeEnabled(enabled); }

    engine::Delegate<const std::string&> ConfigDiffDownloaded;
    engine::Delegate<> ConfigDiffApplied;

private:
    void OnInitialize() override { remoteDiffConfigNode_ = WebConfigurator::RemoteDiffConfigNode::Current(); }
    void OnDeinitialize() override {}

    ConfigDiffController controller_;
    AnalyticsHandler analyticsHandler_;
    std::shared_ptr<WebConfigurator::RemoteDiffConfigNode> remoteDiffConfigNode_;
    bool hasAppliedConfigDiff_ = false;
};

}  // namespace Velmora::WebConfigurator
