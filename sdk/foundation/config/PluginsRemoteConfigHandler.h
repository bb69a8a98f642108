#pragma once

#include <string>

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/core/IRemoteConfigHandler.h"

namespace Velmora::Plugins {
class IPluginsService;
}

namespace Velmora::Initialization {

class PluginsRemoteHandlerConfig : public Config::ConfigNode {
public:
    static constexpr std::string_view DefaultConfigKey = "PluginsRemoteHandlerConfig";
    static constexpr std::string_view DefaultFileName = "Plugins Remote Handler Config Node";
    static void Describe(engine::TypeBuilder<PluginsRemoteHandlerConfig>& type);

    std::string Key() const override { return std::string(DefaultConfigKey); }

    // The remote parameter that carries the patch; empty for none.
    std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

// The default handler: applies the patch among the plugin manager's remote parameters, if there is such a manager.
class PluginsRemoteConfigHandler : public IRemoteConfigHandler {
public:
    static void Describe(engine::TypeBuilder<PluginsRemoteConfigHandler>& type);

    bool IsAwaitable() const override { return false; }
    void Initialize(Action configDownloaded) override;
    void Deinitialize(Action done) override;

private:
    void OnCoreInitialized();
    void OnPluginsInitialized();
    void TryApplyPatch();

    std::string coreDiffKey_;
    std::shared_ptr<Plugins::IPluginsService> plugins_;
};

}  // namespace Velmora::Initialization
