/*
 * Reads UTF-8 one character at a time, forwards with Next and backwards with Previous; Decode runs
 * Next over a whole text.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading ones of the first byte give the length: 0xE2 has three, so it starts three
    // bytes. A stray continuation byte has one and is refused.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left unread, so E2 41 gives U+FFFD and then 'A'.
        if (offset == text.size() || !IsContinuation(text[offset])) return kReplacement;
        code = code << 6 | (text[offset++] & 0x3F);
    }
    return code <= 0x10FFFF ? code : kReplacement;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) result += Next(text, offset);
    return result;
}

}  // namespace engine::Utf8
