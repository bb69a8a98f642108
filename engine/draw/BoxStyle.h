#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// How a rounded rectangle looks. Lengths are in canvas units.
struct BoxStyle {
    Color fill{1, 1, 1, 1};
    // When set, the fill fades from `fill` at the top to this at the bottom.
    std::optional<Color> fillBottom;
    // Limited to half the shorter side, so a large radius makes a pill or a circle.
    float radius = 0;

    // The border lies inside the rectangle, over the fill.
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};

    // A copy of the shape behind it. Without blur it is the lip under a button; without offset it is a glow.
    Color shadowColor{0, 0, 0, 0};
    float shadowBlur = 0;
    Vec2 shadowOffset{0, 0};
};

}  // namespace engine
