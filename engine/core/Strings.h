#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for text, which is UTF-8 everywhere.
namespace engine {

inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Searching
bool IsBlank(std::string_view text);  // empty, or white space only
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Changing
std::string Trim(std::string_view text, std::string_view characters = kBlanks);
std::string TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string TrimEnd(std::string_view text, std::string_view characters = kBlanks);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);  // every occurrence
std::string ToLower(std::string_view text);  // every alphabet, by the same rules in every locale
std::string ToUpper(std::string_view text);
bool IsLetterOrDigit(char32_t character);
char32_t ToLower(char32_t letter);
char32_t ToUpper(char32_t letter);

// Splitting and joining. Splitting "" gives one empty piece.
enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces = EmptyPieces::Keep);
std::vector<std::string> SplitLines(std::string_view text);  // at "\n" or "\r\n"; a final line break adds no line

template <class Texts>
std::string Join(std::string_view separator, const Texts& texts) {
    std::string joined;
    bool first = true;
    for (const auto& text : texts) {
        if (!first) joined += separator;
        joined += text;
        first = false;
    }
    return joined;
}

// Encodings. A malformed UTF-8 sequence reads as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);
std::string ToHex(std::string_view bytes);     // lower case
std::string UrlEncode(std::string_view text);  // everything but letters, digits and -._~ becomes %XX

}  // namespace engine
