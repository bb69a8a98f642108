/*
 * Connects the engine's component hooks to a service that is not a component itself. Hooks travel
 * from HostComponent through Raise to the events of the service, while routines go the other way,
 * from the service onto the component. Each side holds a Ref to the other and tests it before use.
 */
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Component.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/host/IEngineHostService.h"

namespace Velmora::Engine {

// The SDK's one component. It passes its hooks on to the service, and drains the main-thread queue after each Tick.
class HostComponent final : public engine::Component {
public:
    explicit HostComponent(engine::Ref<IEngineHostService> service) : service_(std::move(service)) {}

private:
    void OnUpdate() override;
    void OnLateUpdate() override { Raise(&IEngineHostService::LateTick); }
    void OnPause(bool paused) override { Raise(&IEngineHostService::ApplicationPause, paused); }
    void OnFocus(bool focused) override { Raise(&IEngineHostService::ApplicationFocus, focused); }
    void OnQuit() override { Raise(&IEngineHostService::ApplicationQuit); }
    void OnDisable() override { Raise(&IEngineHostService::Disable); }

    // Args is deduced from the event and from the values, and both must agree: OnPause(true)
    // raises a Delegate<bool> with true, while LateTick takes no values. Without a service the
    // hook does nothing.
    template <class... Args>
    void Raise(engine::Delegate<Args...> IEngineHostService::* event, Args... args) const {
        if (service_) (*service_.*event).RaiseGuarded("an event of the engine host", args...);
    }

    engine::Ref<IEngineHostService> service_;
};

// Keeps a HostComponent on the persistent node "EngineHost", and runs the SDK's routines on it.
class EngineHostService : public CoreService, public IEngineHostService {
public:
    static void Describe(engine::TypeBuilder<EngineHostService>& type);
    EngineHostService();

    engine::Token InvokeAfter(Action callback, float seconds) override;
    engine::Token InvokeAfterRealtime(Action callback, float seconds) override;
    void CancelInvokeAfter(engine::Token call) override;

    engine::RoutineHandle StartRoutine(engine::Routine routine, Action finished = {}) override;
    // Needs only the handle, not host_, so it can be called when the host is gone.
    void StopRoutine(const engine::RoutineHandle& routine) override { routine.Stop(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    // frameTime selects the clock that is summed on each frame. Gives an empty token if there is
    // no callback or no host.
    engine::Token Schedule(Action callback, float seconds, float (*frameTime)());

    engine::Ref<HostComponent> host_;
    // Holds the calls that are still due. A call without an entry here does not run.
    std::map<engine::Token, engine::RoutineHandle> delayedCalls_;
    // Only ever counts up, also across a deinitialize, so an old token cannot cancel a later call.
    std::uint64_t callCount_ = 0;
};

}  // namespace Velmora::Engine
