#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

enum class FontId : std::uint8_t { SemiBold, Bold, Cjk, Emoji };

// A glyph as its font places it. Lengths are fractions of the text size.
struct ShapedGlyph {
    std::uint32_t index = 0;  // 0: the font has no such character
    int character = 0;        // where in the shaped run it comes from
    float advance = 0;
    glm::vec2 offset{0, 0};
};

// The picture of a glyph, and where its top left corner is from the pen, in pixels with y up.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// The installed typefaces. Each is opened when first needed; a missing one throws an error that names its package.
// For the main thread only.
class Fonts {
public:
    // Finds out at once whether one is missing, rather than at every label of every frame.
    static void OpenAll();

    // Chooses between the regional forms of Chinese characters: "zh", "zh-TW", "ja" or "ko".
    static void SetLanguage(std::string_view language);
    static std::string_view Language();

    static bool Has(FontId font, char32_t character);
    // Applies kerning, and joins the characters of an emoji sequence.
    static std::vector<ShapedGlyph> Shape(FontId font, std::u32string_view run);

    // A white glyph, moved right by a fraction of a pixel and thickened all round by `outline` pixels.
    static GlyphBitmap RenderGlyph(FontId font, std::uint32_t index, float pixelSize, float shift, float outline);
    // The square picture of an emoji, at the one size that the font holds.
    static Bitmap RenderEmoji(std::uint32_t index);
};

}  // namespace engine
