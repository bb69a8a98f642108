#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine::panels {

// A length in panel units ("12"), as a share of the parent ("50%"), or as a share of the screen's width ("5vw"), which
// stays the same whatever the panel's scale. Percentages serve for sizes and offsets only.
struct Length {
    enum class Unit { Units, Percent, ScreenWidth };

    Length(float value = 0, Unit unit = Unit::Units) : value(value), unit(unit) {}
    static Length Percent(float value) { return {value, Unit::Percent}; }
    bool operator==(const Length&) const = default;

    float value;
    Unit unit;
};

// A property with a value for each side. Assigning one value sets all four.
template <class T>
struct Sides {
    std::optional<T> left, top, right, bottom;

    Sides& operator=(const T& all) {
        left = top = right = bottom = all;
        return *this;
    }
    bool IsUniform() const { return left == top && top == right && right == bottom; }
};

enum class Direction { Column, Row };
enum class Align { Start, Center, End, Stretch };
enum class Justify { Start, Center, End, SpaceBetween };

// How an element is laid out and drawn. What is not set comes from the style sheets, then, for the last group, from the
// parent. In text a property is written as in the comment beside it, or else as its name with hyphens: "min-width: 4;".
struct Style {
    // Sets what the declarations name. Throws std::invalid_argument for an unknown property or a bad value.
    void Parse(std::string_view declarations);
    // Takes over whatever the other has set.
    void Merge(const Style& other);

    // Size and place. A size includes padding and border.
    std::optional<bool> displayed;  // display: flex | none
    std::optional<bool> absolute;   // position: relative | absolute
    Sides<Length> offset;           // left, top, right, bottom
    std::optional<Length> width, height, minWidth, minHeight, maxWidth, maxHeight;
    Sides<Length> margin, padding;  // margin: ALL | VERTICAL HORIZONTAL | TOP RIGHT BOTTOM LEFT; margin-left
    std::optional<float> flexGrow, flexShrink;
    std::optional<Align> alignSelf;

    // Children. In a column, only those that clip their content shrink.
    std::optional<Direction> flexDirection;
    std::optional<bool> flexWrap;  // flex-wrap: nowrap | wrap; for rows
    std::optional<Align> alignItems;
    std::optional<Justify> justifyContent;
    std::optional<bool> clips;  // overflow: visible | hidden

    // Look.
    std::optional<Color> backgroundColor;
    std::optional<Sprite> backgroundImage;
    std::optional<Color> imageTint;
    Sides<Length> borderWidth;
    Sides<Color> borderColor;
    std::optional<Length> borderRadius;
    std::optional<float> opacity;
    std::optional<float> scale;  // about the centre; takes no part in layout

    // Inherited.
    std::optional<bool> visible;  // visibility: hidden | visible; a hidden element keeps its room
    std::optional<Color> color;
    std::optional<Length> fontSize;
    std::optional<bool> bold;       // font-weight: normal | bold
    std::optional<bool> italic;     // font-style: normal | italic
    std::optional<bool> wrapsText;  // white-space: nowrap | normal
    std::optional<HorizontalAlign> textAlign;
};

}  // namespace engine::panels
