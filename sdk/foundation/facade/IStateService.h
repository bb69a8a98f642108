#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::States {

class IState {
public:
    virtual ~IState() = default;
    virtual std::string Identifier() const = 0;

    engine::Delegate<IState&> Exited;
};

using StatePtr = std::shared_ptr<IState>;
// The previous active state, then the current one.
using StateSwitchAction = engine::Delegate<const StatePtr&, const StatePtr&>;

// The application's state machine. The SDK ships no class for it.
class IStateService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IStateService>& type);

    // Core calls these once all services run, and before any is stopped.
    virtual void StartUp() = 0;
    virtual void ShutDown(Action done) = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsShuttingDown() const = 0;
    virtual bool IsSwitchingState() const = 0;

    virtual void EnterState(const std::string& stateIdentifier) = 0;
    virtual void ExitState(const StatePtr& state) = 0;
    virtual void ProcessBackRequest() = 0;

    engine::Delegate<> StartSucceeded;
    StateSwitchAction ActiveStateChanged;
};

}  // namespace Velmora::States
