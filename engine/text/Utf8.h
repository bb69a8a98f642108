#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);
// Where the character before `offset` begins.
std::size_t Previous(std::string_view text, std::size_t offset);
std::u32string Decode(std::string_view text);

}  // namespace engine::Utf8
