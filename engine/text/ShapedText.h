#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

// A text turned into glyphs at its full size, not yet broken into lines.
struct ShapedText {
    struct Item {
        PlacedGlyph glyph;  // its position is only the offset from the pen
        bool isSpace = false;
        bool isNewline = false;
        bool mayBreakBefore = false;
    };

    // Recently used texts are remembered.
    static std::shared_ptr<const ShapedText> Of(std::string_view text, const TextStyle& style);

    std::vector<Item> items;
    int characterCount = 0;
};

}  // namespace engine
