#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What decides where the glyphs of a text go. Lengths are in canvas units.
struct TextStyle {
    float size = 24;
    bool bold = false;  // semibold otherwise
    bool italic = false;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Above 0, a text that does not fit its box shrinks until it does, but not below this size.
    float minSize = 0;
    // A text that still does not fit is cut and ends in "…"; otherwise it spills out of its box.
    bool ellipsis = false;
    float lineSpacing = 1;
    // Reads <b>, <i>, <color=#RRGGBB[AA]|name> and <size=N|N%>. Anything else in angle brackets is shown as it is.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

// How a laid-out text is coloured. Changing it needs no new layout.
struct TextPaint {
    // Colour tags replace the hue but keep this opacity; emoji take only the opacity.
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};
    // Only this many characters are drawn, tags not counted. Negative: all of them.
    int visibleCharacters = -1;
};

}  // namespace engine
