#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Velmora::Advertisements {

enum class AdState {
    PreInitialization,
    Preparing,
    PrepareFailed,
    Ready,
    WillShow,
    Showing,
    ShowFailed,
    Clicked,
    Hidden,    // of a banner
    Finished,  // the provider's result is final
    Default,   // of a controller that has no current provider
};

// A provider or a controller, as far as its state goes.
class IAdState : public engine::Object {
public:
    virtual AdState State() const = 0;
    engine::Delegate<AdState> StateChanged;

    // The class's name, for messages.
    std::string ToString() const;
};

// The base of every provider: it holds the state and announces it.
class StateEventBase : public virtual IAdState {
public:
    AdState State() const override { return state_; }

protected:
    // Notifies even if the state stays the same. A listener's InvalidOperationException is only logged.
    void SetState(AdState newState);
    void SetStateWithoutNotify(AdState newState);

private:
    void LogStateChange(AdState newState) const;

    AdState state_ = AdState::PreInitialization;
};

}  // namespace Velmora::Advertisements
