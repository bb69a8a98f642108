/*
 * Changes the case of text, strips white space, shortens text and detects right-to-left
 * characters. Text comes in as UTF-8, and most of the work is done on whole code points so that no
 * character is cut apart. The right-to-left checks work on UTF-16 instead, where a character may
 * take two units, and their positions count those units. The case methods share Upper and Lower,
 * which add the Turkish and Azerbaijani treatment of the letter i to the engine's conversion.
 */
#include "sdk/foundation/text/TextUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Utility {
namespace {

using engine::ToCodePoints;
using engine::ToUtf8;

// Both ends belong to the range, so a single code point has the same first and last.
struct Range {
    char32_t first, last;
};

// The code points whose bidirectional category is R or AL.
constexpr Range kRightToLeft[] = {
    {0x05BE, 0x05BE},   {0x05C0, 0x05C0},   {0x05C3, 0x05C3},   {0x05C6, 0x05C6},   {0x05D0, 0x05EA},
    {0x05F0, 0x05F4},   {0x0608, 0x0608},   {0x060B, 0x060B},   {0x060D, 0x060D},   {0x061B, 0x061B},
    {0x061E, 0x064A},   {0x066D, 0x066F},   {0x0671, 0x06D5},   {0x06E5, 0x06E6},   {0x06EE, 0x06EF},
    {0x06FA, 0x070D},   {0x0710, 0x0710},   {0x0712, 0x072F},   {0x074D, 0x07A5},   {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},   {0x07F4, 0x07F5},   {0x07FA, 0x07FA},   {0x0800, 0x0815},   {0x081A, 0x081A},
    {0x0824, 0x0824},   {0x0828, 0x0828},   {0x0830, 0x083E},   {0x0840, 0x0858},   {0x085E, 0x085E},
    {0x200F, 0x200F},   {0xFB1D, 0xFB1D},   {0xFB1F, 0xFB28},   {0xFB2A, 0xFB36},   {0xFB38, 0xFB3C},
    {0xFB3E, 0xFB3E},   {0xFB40, 0xFB41},   {0xFB43, 0xFB44},   {0xFB46, 0xFBC1},   {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},   {0xFD92, 0xFDC7},   {0xFDF0, 0xFDFC},   {0xFE70, 0xFE74},   {0xFE76, 0xFEFC},
    {0x10800, 0x10805}, {0x10808, 0x10808}, {0x1080A, 0x10835}, {0x10837, 0x10838}, {0x1083C, 0x1083C},
    {0x1083F, 0x10855}, {0x10857, 0x1085F}, {0x10900, 0x1091B}, {0x10920, 0x10939}, {0x1093F, 0x1093F},
    {0x10A00, 0x10A00}, {0x10A10, 0x10A13}, {0x10A15, 0x10A17}, {0x10A19, 0x10A33}, {0x10A40, 0x10A47},
    {0x10A50, 0x10A58}, {0x10A60, 0x10A7F}, {0x10B00, 0x10B35}, {0x10B40, 0x10B55}, {0x10B58, 0x10B72},
    {0x10B78, 0x10B7F}};

constexpr Range kWhiteSpace[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},
                                 {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                                 {0x205F, 0x205F}, {0x3000, 0x3000}};

bool IsIn(std::span<const Range> ranges, char32_t point) {
    return std::ranges::any_of(ranges, [point](Range range) { return point >= range.first && point <= range.last; });
}

bool IsWhiteSpace(char32_t point) {
    return IsIn(kWhiteSpace, point);
}
bool IsHighSurrogate(char16_t unit) {
    // The upper six bits mark the kind of surrogate, and the lower ten carry data: this matches
    // D800 to DBFF, and the check below DC00 to DFFF.
    return (unit & 0xFC00) == 0xD800;
}
bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

// Reads the character that starts at a UTF-16 position. A pair gives ten bits from each half above
// 0x10000: D83D DE00 becomes 0xF400 | 0x200, plus 0x10000, which is 0x1F600. Half a pair on its
// own throws, as does a position past the end.
char32_t CodePointAt(std::u16string_view text, std::size_t position) {
    const char16_t unit = text.at(position);
    if (IsHighSurrogate(unit) && position + 1 < text.size() && IsLowSurrogate(text[position + 1])) {
        return 0x10000 + ((unit & 0x3FF) << 10 | (text[position + 1] & 0x3FF));
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        throw ArgumentException(engine::Format("Found an unpaired surrogate at index {0}.", position));
    }
    return unit;
}

// Turkish and Azerbaijani, which pair i with İ and ı with I. The comparison is exact, so the
// language has to be a lower-case code.
bool HasDotlessI(const CultureInfo& culture) {
    return culture.language == "tr" || culture.language == "az";
}

std::string Upper(std::string_view text, const CultureInfo& culture) {
    // The engine's conversion is given no culture, so the dotted i has to be replaced first;
    // afterwards it would already have become a plain I.
    return HasDotlessI(culture) ? engine::ToUpper(engine::Replace(text, "i", "İ")) : engine::ToUpper(text);
}

std::string Lower(std::string_view text, const CultureInfo& culture) {
    return HasDotlessI(culture) ? engine::ToLower(engine::Replace(text, "I", "ı")) : engine::ToLower(text);
}

std::string TrimWhiteSpace(std::string_view text) {
    // Code points are needed because some white space takes several bytes in UTF-8. Text that is
    // all white space is emptied by the loop, and the search below then yields an empty string.
    std::u32string points = ToCodePoints(text);
    while (!points.empty() && IsWhiteSpace(points.back())) points.pop_back();
    return ToUtf8(std::u32string_view(std::ranges::find_if_not(points, IsWhiteSpace), points.end()));
}

// Raises the first character that is not white space and lowers the rest, keeping the space in
// front: " hELLO" becomes " Hello". A sentence of nothing but white space becomes empty.
std::string Capitalized(std::string_view sentence, const CultureInfo& culture) {
    const std::u32string points = ToCodePoints(sentence);
    const auto first = std::ranges::find_if_not(points, IsWhiteSpace);
    if (first == points.end()) return {};
    return ToUtf8(std::u32string_view(points.begin(), first)) + Upper(ToUtf8(*first), culture) +
           Lower(ToUtf8(std::u32string_view(first + 1, points.end())), culture);
}

void ReportBrokenText(std::u16string_view text, const std::exception& failure) {
    std::vector<std::string> units;
    // Taken as int so that each unit is written as a hexadecimal number and not as a character.
    for (const int unit : text) units.push_back(engine::ToText(unit, "X"));
    // The text is widened unit by unit, without joining pairs, because it is already known to hold
    // a broken one.
    Exceptions::Throw(Exception(
        engine::Format("Exception in Right-To-Left text validation.\nOriginal string:\n{0}\nHex string "
                       "dump:\n{1}\nInner exception:\n{2}",
                       ToUtf8(std::u32string(text.begin(), text.end())), engine::Join(" ", units), failure.what())));
}

}  // namespace

std::string TextUtility::ToCase(std::string_view item, TextCaseFormat format, const CultureInfo& culture) {
    switch (format) {
        case TextCaseFormat::Raw: return std::string(item);
        case TextCaseFormat::UpperCase: return Upper(item, culture);
        case TextCaseFormat::LowerCase: return Lower(item, culture);
        case TextCaseFormat::SentenceCase: return ToSentenceCase(item, culture);
        case TextCaseFormat::TitleCase: return ToTitleCase(item, culture);
    }
    // Reached only by a value that none of the cases lists, such as a number cast to the enum.
    throw std::out_of_range(engine::Format("Unsupported TextCaseFormat (format: {0})", format));
}

std::string TextUtility::ToSentenceCase(std::string_view item, char delimiter, const CultureInfo& culture) {
    // Only the ends of the whole text are trimmed, so the space after a delimiter survives:
    // "hello. WORLD" with '.' becomes "Hello. World".
    std::vector<std::string> sentences = engine::Split(TrimWhiteSpace(item), delimiter);
    for (std::string& sentence : sentences) sentence = Capitalized(sentence, culture);
    return engine::Join(std::string(1, delimiter), sentences);
}

std::string TextUtility::ToTitleCase(std::string_view item, const CultureInfo& culture) {
    const CultureInfo current = CultureInfo::Current();
    std::string title;
    bool inWord = false;
    // Everything is lowered first, so that only the starts of words need raising: "don't STOP"
    // becomes "Don't Stop".
    for (const char32_t point : ToCodePoints(Lower(item, culture))) {
        title += inWord ? ToUtf8(point) : Upper(ToUtf8(point), current);
        // An apostrophe continues a word but cannot begin one, so the t in "don't" stays small.
        // Any other sign ends the word, and the letter after a hyphen is raised.
        inWord = engine::IsLetterOrDigit(point) || (inWord && (point == U'\'' || point == U'’'));
    }
    return title;
}

bool TextUtility::IsAnyCharacterRightToLeft(std::u16string_view text) {
    try {
        // Steps over both halves of a pair, since reading the second half alone would throw. The
        // search ends at the first match, so broken text after it goes unnoticed.
        for (int position = 0; position < std::ssize(text); position += IsHighSurrogate(text[position]) ? 2 : 1) {
            if (IsCharacterRAndAlCat(text, position)) return true;
        }
    } catch (const ArgumentException& failure) {
        ReportBrokenText(text, failure);
    }
    return false;
}

bool TextUtility::IsAnyCharacterRightToLeft(std::string_view text) {
    return IsAnyCharacterRightToLeft(engine::ToUtf16(text));
}

bool TextUtility::IsCharacterRAndAlCat(std::u16string_view text, int positionInText) {
    // The empty check comes first because reading any position of an empty text would throw.
    return !text.empty() && IsIn(kRightToLeft, CodePointAt(text, positionInText));
}

std::string TextUtility::RemoveWhitespaces(std::string_view input) {
    std::u32string points = ToCodePoints(input);
    // Removes white space inside the text as well as at its ends.
    std::erase_if(points, IsWhiteSpace);
    return ToUtf8(points);
}

std::string TextUtility::Truncate(std::string_view input, int maxChars) {
    std::string kept;
    for (const char32_t point : ToCodePoints(input)) {
        // The limit counts UTF-16 units, so a character above 0xFFFF costs two. With a limit of 2,
        // an "a" followed by an emoji gives just "a", as the emoji would need a third unit.
        maxChars -= point > 0xFFFF ? 2 : 1;
        // Stops at the first character that does not fit, even if a later one would, so the result
        // is an unbroken start of the input. A limit of zero or less gives an empty string.
        if (maxChars < 0) break;
        kept += ToUtf8(point);
    }
    return kept;
}

}  // namespace Velmora::Utility
