#pragma once

#include <string>
#include <string_view>

#include "sdk/foundation/text/CultureInfo.h"

namespace Velmora::Utility {

enum class TextCaseFormat { Raw, UpperCase, LowerCase, SentenceCase, TitleCase };

// Letter case and writing direction. Positions and lengths count UTF-16 units, as the platform's services do.
class TextUtility {
public:
    // Case
    static std::string ToCase(std::string_view item, TextCaseFormat format,
                              const CultureInfo& culture = CultureInfo::Current());
    static std::string ToSentenceCase(std::string_view item, char delimiter = '.',
                                      const CultureInfo& culture = CultureInfo::Current());
    static std::string ToSentenceCase(std::string_view item, const CultureInfo& culture) {
        return ToSentenceCase(item, '.', culture);
    }
    static std::string ToTitleCase(std::string_view item, const CultureInfo& culture = CultureInfo::Current());
    // Only changes the case: the text renderer orders the characters itself.
    static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool /*rightToLeft*/,
                                                              TextCaseFormat caseFormat,
                                                              const CultureInfo& cultureInfo = CultureInfo::Current()) {
        return ToCase(text, caseFormat, cultureInfo);
    }

    // Direction. The first reports an unpaired surrogate through Exceptions; the last throws for one.
    static bool IsAnyCharacterRightToLeft(std::u16string_view text);
    static bool IsAnyCharacterRightToLeft(std::string_view text);
    static bool IsCharacterRAndAlCat(std::u16string_view text, int positionInText);

    // Cutting
    static std::string RemoveWhitespaces(std::string_view input);
    static std::string Truncate(std::string_view input, int maxChars);  // never splits a character
};

}  // namespace Velmora::Utility
