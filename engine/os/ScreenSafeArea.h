#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/input/Input.h"

namespace engine {

// The part of the canvas that no notch or rounded corner hides: all of it, unless the platform says otherwise.
class ScreenSafeArea {
public:
    static Rect Get() { return area_->value_or(Rect{{0, 0}, Screen::kSize}); }
    static void Set(Rect area) { *area_ = area; }

private:
    static inline Static<std::optional<Rect>> area_;
};

}  // namespace engine
