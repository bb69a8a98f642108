/*
 * Carries one load from Initialize to the waiting callbacks, with its state in a Load shared by
 * all instances. The download starts once the SDK is initialized, ConfigDiffDownloaded applies a
 * diff that arrives, and OnDownloadFinished falls back to the cached one on failure. The callbacks
 * run last, after the diff has been applied.
 */
#include "sdk/services/configurator/WebConfiguratorRemoteConfigHandler.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorService.h"

namespace Velmora::WebConfigurator {
namespace {

struct Load {
    // Empty once that handler has finished or is gone, so that an SDK that ends in mid-load can load again.
    engine::Ref<WebConfiguratorRemoteConfigHandler> loader;
    // Set at the end of a load whether or not the download succeeded, and left as it is when
    // another begins.
    bool isLoaded = false;
    engine::Delegate<> initializationCallback;
};
engine::Static<Load> load;

}  // namespace

void WebConfiguratorRemoteConfigHandler::Describe(engine::TypeBuilder<WebConfiguratorRemoteConfigHandler>& type) {
    type.Base<IRemoteConfigHandler>();
}

bool WebConfiguratorRemoteConfigHandler::IsLoadingRemoteConfig() {
    return static_cast<bool>(load->loader);
}

bool WebConfiguratorRemoteConfigHandler::IsRemoteConfigLoaded() {
    return load->isLoaded;
}

void WebConfiguratorRemoteConfigHandler::Initialize(Action configDownloadedCallback) {
    // Callbacks can be left over from a load whose handler went away before it finished. They are
    // dropped before the new one is added; during a running load the new one joins the list
    // instead.
    if (!IsLoadingRemoteConfig()) load->initializationCallback.Clear();
    if (configDownloadedCallback) load->initializationCallback.Add(std::move(configDownloadedCallback));
    if (IsLoadingRemoteConfig())
        return Log::Info("Web Configurator Remote Config Handler config download already in progress");

    Log::Info("Web Configurator Remote Config Handler starting config download");
    // Must precede the start: if the download ends within that call, setting the loader afterwards
    // would mark a finished load as still running.
    load->loader = this;
    if (Core::IsInitialized()) return StartConfigDownloadOnCoreInitialization();
    Core::InitializationSucceeded().Add(this,
                                        &WebConfiguratorRemoteConfigHandler::StartConfigDownloadOnCoreInitialization);
}

void WebConfiguratorRemoteConfigHandler::Deinitialize(Action callback) {
    if (const auto service = Core::GetService<WebConfiguratorService>()) service->ConfigDiffDownloaded.RemoveAll(this);
    if (callback) callback();
}

void WebConfiguratorRemoteConfigHandler::StartConfigDownloadOnCoreInitialization() {
    Core::InitializationSucceeded().RemoveAll(this);
    WebConfiguratorService& service = *Core::GetService<WebConfiguratorService>();
    // A second load by the same handler would otherwise apply each diff twice.
    service.ConfigDiffDownloaded.RemoveAll(this);
    service.ConfigDiffDownloaded.Add(this, [&service](const std::string& diff) { service.ApplyConfigDiff(diff); });
    service.DownloadConfigDiff([self = engine::Ref(this)](bool success, const std::string&) {
        if (self) self->OnDownloadFinished(success);
    });
}

void WebConfiguratorRemoteConfigHandler::OnDownloadFinished(bool success) {
    Log::InfoFormat("Web Configurator Remote Config Handler diff download result isSuccess = '{0}'", success);
    // After a success the diff is already applied, as the service fires ConfigDiffDownloaded
    // before this callback. After a failure even an empty cached diff is passed on, because
    // ApplyConfigDiff still fires ConfigDiffApplied for those who wait.
    if (const auto service = Core::GetService<WebConfiguratorService>(); service && !success) {
        service->ApplyConfigDiff(service->GetLastDownloadedConfigDiff());
    }
    load->isLoaded = true;
    FinishInitialization();
}

void WebConfiguratorRemoteConfigHandler::FinishInitialization() {
    load->loader = {};
    // The list is emptied before it runs, so a callback that calls Initialize adds to a fresh list
    // and, with the loader cleared, can begin a new load.
    std::exchange(load->initializationCallback, {})();
}

}  // namespace Velmora::WebConfigurator
