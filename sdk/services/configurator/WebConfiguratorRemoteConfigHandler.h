#pragma once

#include "engine/core/Static.h"
#include "sdk/foundation/core/IRemoteConfigHandler.h"

namespace Velmora::WebConfigurator {

// Once the SDK has started, downloads the web configurator's diff and applies it, or the cached one if that fails.
// One load runs at a time, whichever instance began it.
class WebConfiguratorRemoteConfigHandler : public Initialization::IRemoteConfigHandler {
public:
    static void Describe(engine::TypeBuilder<WebConfiguratorRemoteConfigHandler>& type);
    static bool IsLoadingRemoteConfig();
    static bool IsRemoteConfigLoaded();

    bool IsAwaitable() const override { return false; }
    void Initialize(Action configDownloadedCallback) override;
    void Deinitialize(Action callback) override;

protected:
    virtual void StartConfigDownloadOnCoreInitialization();
    virtual void FinishInitialization();

private:
    void OnDownloadFinished(bool success);
};

}  // namespace Velmora::WebConfigurator
