#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the text patterns of DateTime and TimeSpan share.
namespace engine::detail {

// Gives the text for a run of `count` equal letters, or nothing when they stand for themselves.
using PatternField = std::function<std::optional<std::string>(char letter, int count)>;

// A backslash and single quotes make letters literal.
std::string ExpandPattern(std::string_view pattern, const PatternField& field);
std::string ZeroPadded(std::int64_t value, int width);
std::string SecondFraction(std::int64_t ticks, int digits);

}  // namespace engine::detail
