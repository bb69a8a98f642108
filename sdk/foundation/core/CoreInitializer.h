#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServicePlan.h"

namespace Velmora::Initialization {

class ServicesFacadeConfigNode;

// The machinery behind Core: loads the configuration, then creates, starts and stops the services in order.
class CoreInitializer : public engine::Object {
public:
    // The configuration.
    void InitializeLocalConfig();
    bool InitializeAutomatically() const;
    // Keeps its last value after a deinitialisation.
    const std::shared_ptr<Config::Config>& GetConfig() const { return config_; }
    const std::shared_ptr<IRemoteConfigHandler>& RemoteConfigHandler() const { return remoteConfigHandler_; }

    // The life cycle. A cycle of dependencies throws, and leaves it initialising.
    void Initialize(ResultCallback callback);
    void Deinitialize(bool clearServiceInstances, Action callback);
    bool IsInitialized() const { return isInitialized_; }
    bool IsInitializing() const { return isInitializing_; }

    // The instances.
    const std::vector<std::shared_ptr<ICoreService>>& Services() const { return instances_; }
    template <class Interface>
    std::shared_ptr<Interface> Slot() const {
        const auto found = slots_.find(typeid(Interface));
        return found == slots_.end() ? nullptr : std::dynamic_pointer_cast<Interface>(found->second);
    }

private:
    // Tells whether the services must wait for it.
    bool StartRemoteConfigHandler();
    void InitializeServices();
    void CreateServiceInstances();
    engine::Task<> InitializeSequentialAsync();
    bool FailsTheStart(const CoreServiceInitializer& failed) const;
    void OnInitializationFinished(bool success);
    void EndInitialization(bool success);
    void ReportChangedConfig() const;

    engine::Task<> DeinitializeSequentialAsync(bool clearServiceInstances, Action callback);
    engine::Task<> StopRemoteConfigHandler();

    std::shared_ptr<Config::Config> config_;
    bool isConfigLoaded_ = false;
    std::shared_ptr<ServicesFacadeConfigNode> settings_;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler_;

    ServicePlan::Services registry_;
    std::vector<std::shared_ptr<ICoreService>> instances_;
    std::map<std::type_index, std::shared_ptr<ICoreService>> slots_;  // By identifying type.

    ResultCallback initializationCallback_;
    bool isInitialized_ = false;
    bool isInitializing_ = false;
    bool isDeinitializing_ = false;
};

}  // namespace Velmora::Initialization
