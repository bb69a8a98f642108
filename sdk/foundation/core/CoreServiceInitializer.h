#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reflect/Type.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora {
class PropertyTree;
}

namespace Velmora::Initialization {

// One registered service: what its attributes declare, its instance, and the starting and stopping of that.
class CoreServiceInitializer : public engine::Object {
public:
    using TypeNames = std::vector<std::string>;

    // A class that stands for itself, or for its first identifying interface.
    static std::shared_ptr<CoreServiceInitializer> ForClass(const engine::Type& serviceType);
    // An interface whose class the configuration chooses; null if that gives none.
    static std::shared_ptr<CoreServiceInitializer> ForConfigurable(const engine::Type& interface, PropertyTree& config);
    CoreServiceInitializer(const engine::Type& serviceType, const engine::Type& identifyingType);

    // Declarations. A list that is absent differs from an empty one.
    const engine::Type& ServiceType() const { return serviceType_; }
    const engine::Type& ServiceIdentifyingType() const { return identifyingType_; }
    const std::optional<TypeNames>& RequiredServices() const { return required_; }
    const std::optional<TypeNames>& InitializeAfterServices() const { return initializeAfter_; }
    bool FailCoreInitializationOnServiceInitializationFail() const;
    // Whether a dependency on that type means this service.
    bool Matches(const std::string& typeName) const;
    std::string ToString() const;

    // The instance. Both tasks are done on return if the service reports at once; what it throws is logged.
    void CreateServiceInstance();
    const std::shared_ptr<ICoreService>& ServiceInstance() const { return instance_; }
    engine::Task<bool> InitializeService();
    engine::Task<> DeinitializeService();

private:
    const engine::Type& serviceType_;
    const engine::Type& identifyingType_;
    std::optional<TypeNames> required_;
    std::optional<TypeNames> initializeAfter_;

    std::shared_ptr<ICoreService> instance_;
    bool isAsync_ = false;
    engine::CompletionSource<bool> initialized_;
    engine::CompletionSource<> deinitialized_;
};

}  // namespace Velmora::Initialization
