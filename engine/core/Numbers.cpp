/*
 * Rounds and parses numbers. The functions that round to int finish in ToInt, so results beyond
 * its range saturate. Each Parse function hands the result of its TryParse twin to Require, which
 * turns an empty optional into a FormatError.
 */
#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/FormatError.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    // The view is pointed at this copy, which must therefore outlive the parsing below.
    const std::string trimmed = Trim(text);
    text = trimmed;
    // from_chars rejects a leading plus, so it is dropped here. "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Stopping short of the end is a failure too, so "12px" gives nothing instead of 12. Overflow
    // and empty text arrive as errors.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}.", text, expected));
    return *value;
}

}  // namespace

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

double RoundToDecimals(double value, int decimals) {
    // Doubles this large have no fraction left to round, and scaling them could overflow.
    if (std::abs(value) >= 1e16) return value;
    const double scale = std::pow(10.0, decimals);
    // For 2 decimals, 3.14159 becomes 314.159, then 314, then 3.14.
    return std::nearbyint(value * scale) / scale;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}
std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParse<std::int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a whole number");
}
std::int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a whole number");
}
float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}
double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}
bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

}  // namespace engine
