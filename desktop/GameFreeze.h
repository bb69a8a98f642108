#pragma once

#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace desktop {

// Holds game time still under the stand-ins' screens. They may overlap and close in any order: time runs on, at the
// scale that it had, when the last one has gone.
class GameFreeze {
public:
    static void Begin() {
        if ((*holders_)++ == 0) scaleBefore_ = engine::Time::Scale();
        engine::Time::SetScale(0);
    }
    static void End() {
        if (--*holders_ == 0) engine::Time::SetScale(*scaleBefore_);
    }

private:
    static inline engine::Static<int> holders_;
    static inline engine::Static<float> scaleBefore_;
};

}  // namespace desktop
