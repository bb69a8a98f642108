#pragma once

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora {

// The base of a service that is ready when OnInitialize returns.
class CoreService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<CoreService>& type);

    bool IsInitialized() const override { return isInitialized_; }
    // Calling either a second time only logs a warning.
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

private:
    bool isInitialized_ = false;
};

// The base of a service that calls back when it is ready, at once or later, on the main thread.
class AsyncCoreService : public virtual IAsyncCoreService {
public:
    static void Describe(engine::TypeBuilder<AsyncCoreService>& type);

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() final;
    // Raises Deinitialized even if the service never started, so that nobody waits in vain.
    void Deinitialize() final;

protected:
    virtual void OnInitialize(ResultCallback done) = 0;
    virtual void OnDeinitialize(Action done) = 0;

private:
    void OnInitializationFinished(bool success);
    void OnDeinitialized();

    bool isInitialized_ = false;
};

}  // namespace Velmora
