/*
 * Tests a text against a font one code point at a time and falls back to a shared default font,
 * which starts as Cjk and can be replaced.
 */
#include "sdk/foundation/visual/FontUtility.h"

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/logging/Log.h"

using engine::FontId;

namespace Velmora::Utility {
namespace {

constexpr std::u16string_view kAlwaysPresent = u"\t\n\r\x7F\u00A0\u2019";
constexpr char32_t kLastOfBasicPlane = 0xFFFF;

engine::Static<FontId> defaultFont{FontId::Cjk};

}  // namespace

FontId FontUtility::DefaultFont() {
    return *defaultFont;
}

void FontUtility::SetDefaultFont(FontId font) {
    defaultFont = font;
}

bool FontUtility::FontHasCharacter(FontId font, char16_t c) {
    return kAlwaysPresent.find(c) != kAlwaysPresent.npos || engine::Fonts::Has(font, c);
}

FontId FontUtility::ValidateText(FontId sourceFont, std::string_view text) {
    for (const char32_t c : engine::ToCodePoints(text)) {
        // The plane is tested before the cast, which would cut a larger value: 0x1F600 would be
        // looked up as 0xF600.
        if (c > kLastOfBasicPlane || FontHasCharacter(sourceFont, static_cast<char16_t>(c))) continue;
        Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", engine::ToUtf8(c), static_cast<int>(c),
                           text);
        // The first missing character decides, so a text gives at most one warning.
        return DefaultFont();
    }
    return sourceFont;
}

}  // namespace Velmora::Utility
