#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace engine {

enum class FontId : std::uint8_t;

// One glyph of a laid-out text.
struct PlacedGlyph {
    FontId font;
    std::uint32_t index = 0;
    // The pen on the baseline, from the top left corner of the box, y downwards.
    Vec2 position{0, 0};
    float advance = 0;
    float size = 0;
    bool italic = false;
    std::optional<Color> color;
    // Which character of the plain text it shows.
    int character = 0;
};

// A UTF-8 text shaped, wrapped and aligned in a box. It needs no GL. Keep one for each label and call Set() whenever
// convenient: it works only when something has changed.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

    // An unbounded side of the box is as long as the text needs.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = {kUnbounded, kUnbounded});

    // The room that a text takes at its full size, wrapped at the given width if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);
    // The text as a reader sees it, without tags.
    static std::string PlainText(std::string_view text);

    // The room that the lines take.
    Vec2 Size() const { return size_; }
    // The style's size, or less after shrinking.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return lineCount_; }
    int CharacterCount() const { return characterCount_; }
    // Whether the text is larger than its box, or had to be cut.
    bool Overflows() const { return overflows_; }
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }

private:
    void Build();

    std::string text_;
    TextStyle style_;
    Vec2 box_{-1, -1};

    std::vector<PlacedGlyph> glyphs_;
    Vec2 size_{0, 0};
    float fontSize_ = 0;
    int lineCount_ = 0;
    int characterCount_ = 0;
    bool overflows_ = false;
};

}  // namespace engine
