/*
 * Takes a configuration patch from the plugin service's remote parameters and hands it to
 * ConfigTools. The steps are chained by events: Initialize waits for Core to succeed, then for the
 * plugin service to be ready, and the patch is then applied at once and again on each new
 * download.
 */
#include "sdk/foundation/config/PluginsRemoteConfigHandler.h"

#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/facade/IPluginsService.h"

namespace Velmora::Initialization {

void PluginsRemoteHandlerConfig::Describe(engine::TypeBuilder<PluginsRemoteHandlerConfig>& type) {
    type.Base<ConfigNode>().Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
}

void PluginsRemoteConfigHandler::Describe(engine::TypeBuilder<PluginsRemoteConfigHandler>& type) {
    type.Base<IRemoteConfigHandler>();
}

void PluginsRemoteConfigHandler::Initialize(Action configDownloaded) {
    using Node = PluginsRemoteHandlerConfig;
    coreDiffKey_ = Core::Config()->GetDeserializedPropertyTree<Node>(Node::DefaultConfigKey)->coreDiffKey;
    // Without a parameter name nothing is subscribed, so no patch is looked up.
    if (!coreDiffKey_.empty())
        Core::InitializationSucceeded().Add(this, &PluginsRemoteConfigHandler::OnCoreInitialized);
    // Reports completion at once; a patch follows later and is merged into the running store.
    if (configDownloaded) configDownloaded();
}

void PluginsRemoteConfigHandler::Deinitialize(Action done) {
    Core::InitializationSucceeded().RemoveAll(this);
    // The local pointer keeps the service alive while its events are released.
    if (const auto plugins = std::exchange(plugins_, nullptr)) {
        plugins->Initialized.RemoveAll(this);
        plugins->Config().NewConfigDownloaded.RemoveAll(this);
    }
    if (done) done();
}

void PluginsRemoteConfigHandler::OnCoreInitialized() {
    plugins_ = Core::Plugins();
    if (!plugins_) return;
    if (plugins_->IsInitialized()) return OnPluginsInitialized();
    plugins_->Initialized.Add(this, &PluginsRemoteConfigHandler::OnPluginsInitialized);
}

void PluginsRemoteConfigHandler::OnPluginsInitialized() {
    plugins_->Initialized.RemoveAll(this);
    // Values downloaded before the subscription below raise no event here, so they are read first.
    TryApplyPatch();
    plugins_->Config().NewConfigDownloaded.Add(this, &PluginsRemoteConfigHandler::TryApplyPatch);
}

void PluginsRemoteConfigHandler::TryApplyPatch() {
    const std::string patch = plugins_->Config().GetParameter(coreDiffKey_, "");
    if (!patch.empty()) Config::ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Velmora::Initialization
