#pragma once

#include "engine/core/Delegate.h"

namespace Velmora {

// Counts nested holds on the main thread. It blocks nobody.
class Semaphore {
public:
    void Raise();
    // One release too many is reported through Exceptions.
    void Release();

    int Value() const { return value_; }
    bool IsLocked() const { return value_ != 0; }
    bool IsUnlocked() const { return value_ == 0; }

    // The first hold and the last release.
    engine::Delegate<> Locked;
    engine::Delegate<> Unlocked;

private:
    int value_ = 0;
};

}  // namespace Velmora
