#pragma once

#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora {

using Action = std::function<void()>;
using ResultCallback = std::function<void(bool success)>;

// What Core asks of a service. Service interfaces inherit virtually, so that a class can join one to a base class.
class ICoreServiceBase : public engine::Object, public std::enable_shared_from_this<ICoreServiceBase> {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

protected:
    // A share in a service, for a callback that must keep it alive: Shared(this).
    template <class T>
    static std::shared_ptr<T> Shared(T* service) {
        return {service->shared_from_this(), service};
    }
};

// Every registered class that implements this is created and started by Core.
class ICoreService : public virtual ICoreServiceBase {
public:
    static void Describe(engine::TypeBuilder<ICoreService>& type);
};

// A service that reports the end of Initialize and Deinitialize through events. Core waits for them.
class IAsyncCoreService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAsyncCoreService>& type);

    engine::Delegate<> WillInitialize;
    engine::Delegate<> InitializationSucceeded;
    engine::Delegate<> InitializationFailed;
    engine::Delegate<> WillDeinitialize;
    engine::Delegate<> Deinitialized;
};

}  // namespace Velmora
