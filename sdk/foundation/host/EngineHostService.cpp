/*
 * Runs delayed calls and routines on a component that is created in OnInitialize and destroyed in
 * OnDeinitialize; outside that span host_ is empty and nothing starts. A delayed call is a routine
 * that waits out its seconds, and its handle stays in delayedCalls_ under its token until the call
 * fires or is cancelled. Firing and cancelling both take the entry out of the map, so only one of
 * them can win.
 */
#include "sdk/foundation/host/EngineHostService.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/logging/LoggerConfiguratorService.h"
#include "sdk/foundation/utility/ThreadUtility.h"

namespace Velmora::Engine {
namespace {

// Stopping this outer routine also drops the callback, because finished is reached only after the
// inner routine has ended.
engine::Routine HostRoutine(engine::Routine routine, Action finished) {
    co_await std::move(routine);
    if (finished) finished();
}

// The test comes after the wait, so even 0 seconds takes one frame. With 0.05 seconds and frames
// of 0.02, the sum goes 0.02, 0.04, 0.06, and the wait ends after the third frame.
engine::Routine WaitFrames(float seconds, float (*frameTime)()) {
    double elapsed = 0;
    do {
        elapsed += frameTime();
        co_await engine::NextFrame();
    } while (!engine::Time::Reached(elapsed, seconds));
}

}  // namespace

void HostComponent::OnUpdate() {
    Raise(&IEngineHostService::Tick);
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void IEngineHostService::Describe(engine::TypeBuilder<IEngineHostService>& type) {
    type.Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute::Slot("engineHostServiceType", "Velmora.Engine.EngineHostService"))
        .Attribute(Initialization::kEssentialService);
}

void EngineHostService::Describe(engine::TypeBuilder<EngineHostService>& type) {
    type.Base<CoreService, IEngineHostService>()
        .Attribute(RequiredServices<>())
        .Attribute(InitializeAfterServices<FilteredLoggerConfigurator::ILoggerConfiguratorService>())
        .Attribute(FormerlyKnownAsAttribute{"Velmora.Engine.EngineHost"});
}

EngineHostService::EngineHostService() {
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void EngineHostService::OnInitialize() {
    const auto node = engine::Scene::Add("EngineHost");
    node->SetPersistent(true);
    host_ = node->Add<HostComponent>(this);
}

void EngineHostService::OnDeinitialize() {
    // Emptied first, so that a delayed call whose routine still got to its end would find no entry
    // and stay silent.
    delayedCalls_.clear();
    // host_ is already empty while the node is destroyed, so a handler that runs during this
    // cannot start new routines.
    if (const auto host = std::exchange(host_, nullptr)) {
        host->StopAllRoutines();
        host->GetNode()->Destroy();
    }
}

engine::Token EngineHostService::InvokeAfter(Action callback, float seconds) {
    return Schedule(std::move(callback), seconds, &engine::Time::Delta);
}

engine::Token EngineHostService::InvokeAfterRealtime(Action callback, float seconds) {
    return Schedule(std::move(callback), seconds, &engine::Time::RealDelta);
}

void EngineHostService::CancelInvokeAfter(engine::Token call) {
    const auto pending = delayedCalls_.extract(call);
    if (!pending) return Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    StopRoutine(pending.mapped());
}

engine::RoutineHandle EngineHostService::StartRoutine(engine::Routine routine, Action finished) {
    return host_ ? host_->StartRoutine(HostRoutine(std::move(routine), std::move(finished))) : engine::RoutineHandle();
}

engine::Token EngineHostService::Schedule(Action callback, float seconds, float (*frameTime)()) {
    if (!callback || !host_) return {};
    const engine::Token call{++callCount_};
    // The routine waits at least one frame, so its handle is stored before the lambda looks for
    // it. The lambda erases the entry before it runs the callback, so a callback that cancels its
    // own token only gets the warning.
    delayedCalls_[call] = StartRoutine(WaitFrames(seconds, frameTime), [self = engine::Ref(this), call, callback] {
        if (self && self->delayedCalls_.erase(call)) callback();
    });
    return call;
}

}  // namespace Velmora::Engine
