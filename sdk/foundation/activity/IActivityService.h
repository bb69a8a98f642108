#pragma once

#include <concepts>

#include "sdk/foundation/core/ICoreService.h"

namespace Velmora {

// Blocks the application behind a busy overlay. Enters and exits nest: only the first enter and the last exit act,
// and the callbacks of the others are answered together with theirs.
class IActivityService : public virtual IAsyncCoreService {
public:
    static void Describe(engine::TypeBuilder<IActivityService>& type);

    virtual bool IsEntered() const = 0;

    virtual void Enter(bool withTransition = true, ResultCallback callback = {}) = 0;
    virtual void Exit(bool withTransition = true, ResultCallback callback = {}) = 0;

    // Templates, because a lambda without captures would sooner convert to the bool.
    template <std::invocable<bool> Callback>
    void Enter(Callback callback) {
        Enter(true, std::move(callback));
    }
    template <std::invocable<bool> Callback>
    void Exit(Callback callback) {
        Exit(true, std::move(callback));
    }
};

}  // namespace Velmora
