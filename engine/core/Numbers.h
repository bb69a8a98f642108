#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

// Drops the fraction. Unlike a cast it is defined everywhere: too large a value gives the nearest limit, and NaN 0.
template <class Integer>
constexpr Integer SaturateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}
constexpr int ToInt(double value) {
    return SaturateTo<int>(value);
}
constexpr std::int64_t ToLong(double value) {
    return SaturateTo<std::int64_t>(value);
}

// These saturate too. A half rounds to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
double RoundToDecimals(double value, int decimals);

// Parsing is independent of the locale and allows blanks around the text and a leading sign.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false", in any case

// As above, but bad text throws FormatError.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
