#pragma once

#include "engine/scene/Routine.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Engine {

// Lends the SDK's plain objects what only components have: frames, pause and quit, routines and delayed calls.
class IEngineHostService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IEngineHostService>& type);

    engine::Delegate<> Tick;
    engine::Delegate<> LateTick;
    engine::Delegate<bool> ApplicationPause;
    engine::Delegate<bool> ApplicationFocus;
    engine::Delegate<> ApplicationQuit;
    engine::Delegate<> Disable;

    // Delayed calls on game time and on real time. A time of 0 means the next frame. The token cancels the call.
    virtual engine::Token InvokeAfter(Action callback, float seconds) = 0;
    virtual engine::Token InvokeAfterRealtime(Action callback, float seconds) = 0;
    // Logs a warning if that call is not pending.
    virtual void CancelInvokeAfter(engine::Token call) = 0;

    // The callback follows in the frame in which the routine ends, unless it is stopped. The routine outlives the
    // object that started it, so stop it first. Nothing starts once the host is gone.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine, Action finished = {}) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& routine) = 0;
};

}  // namespace Velmora::Engine
