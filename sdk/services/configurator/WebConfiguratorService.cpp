/*
 * Takes a diff through download, cache, announcement and application. DownloadConfigDiff saves a
 * diff that arrives and fires ConfigDiffDownloaded, so a listener may apply it before the caller's
 * own callback runs. ApplyConfigDiff patches the configuration, sets up the analytics and then
 * tells those who wait on ConfigDiffApplied.
 */
#include "sdk/services/configurator/WebConfiguratorService.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::WebConfigurator {

void WebConfiguratorService::Describe(engine::TypeBuilder<WebConfiguratorService>& type) {
    type.Base<CoreService>()
        .Attribute(RequiredServices<>())
        .Attribute(InitializeAfterServices<Firebase::IFirebaseService, Firebase::IFirebaseRemoteConfigService,
                                           Privacy::IConsentService>());
}

// The callbacks are kept by the controller, which goes with this service.
void WebConfiguratorService::DownloadConfigDiff(DiffCallback downloadCallback) {
    controller_.DownloadConfigDiff([this, downloadCallback](bool success, const std::string& text) {
        if (success) {
            ConfigDiffCache::SaveConfigDiffCache(text);
            ConfigDiffDownloaded(text);
        }
        if (downloadCallback) downloadCallback(success, text);
    });
}

void WebConfiguratorService::DownloadAndApplyConfigDiff(ResultCallback callback) {
    DownloadConfigDiff([this, callback](bool success, const std::string& text) {
        if (success) ApplyConfigDiff(text);
        if (callback) callback(success);
    });
}

void WebConfiguratorService::ApplyConfigDiff(const std::string& configDiff) {
    // An empty diff skips just the patch; the steps below still run, so listeners are told even
    // when there is nothing to change.
    if (!configDiff.empty()) Config::ConfigTools::ApplyPatch(configDiff, true);
    SetUpConfigAnalytics();
    // Set before the delegate fires, so a listener that asks HasAppliedConfigDiff gets true.
    hasAppliedConfigDiff_ = true;
    ConfigDiffApplied();
}

}  // namespace Velmora::WebConfigurator
