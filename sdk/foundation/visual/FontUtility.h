#pragma once

#include <string_view>

#include "engine/text/Fonts.h"

namespace Velmora::Utility {

// Finds a font that can draw a text.
class FontUtility {
public:
    // At first the engine's font with the most characters.
    static engine::FontId DefaultFont();
    static void SetDefaultFont(engine::FontId font);

    // True in any font for a few characters that need no glyph.
    static bool FontHasCharacter(engine::FontId font, char16_t c);
    // The source font, or with a warning the default one. Characters beyond the basic plane are not tested.
    static engine::FontId ValidateText(engine::FontId sourceFont, std::string_view text);
};

}  // namespace Velmora::Utility
