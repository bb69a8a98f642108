/*
 * Handles UTF-8 text: trimming, splitting, letter case and conversion to other encodings.
 * TakeCodePoint is the one decoder and ToUtf8 the one encoder; case mapping passes each code point
 * through both. Malformed input never fails but turns into U+FFFD. Searching, trimming and
 * splitting work on bytes and do not decode.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <clocale>
#include <cwctype>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Created once and kept for the life of the process, so letter case does not depend on the global
// locale. Without C.UTF-8 it falls back to the plain C locale.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// Surrogates, 0xD800 to 0xDFFF, belong to UTF-16 and are not characters by themselves.
bool IsScalarValue(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// Removes one code point from the front of text, which must not be empty. At least one byte goes
// on each call, so loops over it end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 exceed 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: 5, 4 or 3 bits. For E2 82 AC the point grows from 0x2 to
    // 0x82 to 0x20AC.
    char32_t point = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in text and is read as the next lead, so a valid
        // character after a cut one survives.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // A value that fits a shorter form is overlong and rejected: E0 80 80 decodes to 0, below
    // 0x800.
    return point >= kSmallest[following] && IsScalarValue(point) ? point : kReplacement;
}

// Maps one code point to one code point, though its length in bytes may change.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    while (!text.empty()) mapped += ToUtf8(map(TakeCodePoint(text)));
    return mapped;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == text.npos;
}
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // Text made up only of these characters gives npos, which min turns into the size and so into
    // an empty result.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return last == text.npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from never matches, since Split then leaves the text in one piece.
    return Join(to, Split(text, from));
}

bool IsLetterOrDigit(char32_t character) {
    return iswalnum_l(character, UnicodeLocale());
}
char32_t ToLower(char32_t letter) {
    return towlower_l(letter, UnicodeLocale());
}
char32_t ToUpper(char32_t letter) {
    return towupper_l(letter, UnicodeLocale());
}
std::string ToLower(std::string_view text) {
    return MapLetters(text, ToLower);
}
std::string ToUpper(std::string_view text) {
    return MapLetters(text, ToUpper);
}

// With Keep, n separators give n + 1 pieces, so the result is never empty: "a,,b" gives "a", ""
// and "b". Otherwise the middle piece is dropped. An empty separator does not split.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    // The view points at the parameter itself, which is enough because the pieces are copies.
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // A final newline ends the last line and does not begin another: "a\r\nb\n" gives "a" and "b",
    // and empty text gives no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t point : ToCodePoints(text)) {
        // Points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
        // bits give D83D and lower ten DE00.
        if (point > 0xFFFF) units += static_cast<char16_t>(0xD800 | (point - 0x10000) >> 10);
        units += static_cast<char16_t>(point > 0xFFFF ? 0xDC00 | (point & 0x3FF) : point);
    }
    return units;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) text += ToUtf8(point);
    return text;
}

std::string ToUtf8(char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = kReplacement;
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The lead byte marks the length and holds the highest bits; the loop adds six bits per byte.
    // 0x20AC becomes E2 82 AC.
    std::string bytes(1, static_cast<char>(kLead[following] | codePoint >> 6 * following));
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Reading bytes as unsigned keeps those from 0x80 up from printing as negative numbers.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works byte by byte, so a space becomes %20 and a two-byte character becomes two escapes.
    for (const char c : text) {
        if (kUnreserved.find(c) != kUnreserved.npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace engine
