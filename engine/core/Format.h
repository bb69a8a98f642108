#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/FormatError.h"

namespace engine {

// One value on its way into a text: a bool, number, enumerator (as its number), text, date, span, Saved<T>, or
// anything with a ToString() member.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : value_(Capture(value)) {}

    std::string ToString(std::string_view pattern = {}) const;

private:
    using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string, DateTime, TimeSpan>;

    template <class T>
    static Value Capture(const T& value) {
        if constexpr (requires { typename T::SavedType; }) {
            return Capture(value.Get());
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, DateTime> ||
                             std::same_as<T, TimeSpan>) {
            return value;
        } else if constexpr (std::unsigned_integral<T>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::constructible_from<std::string, T>) {
            return std::string(value);
        } else {
            return value.ToString();
        }
    }

    Value value_;
};

// The text of one value, the same in every locale.
//
// With no pattern: "True" or "False"; the shortest digits that read back as the same number, never with an exponent;
// the fixed date text. Number patterns: "F2", "N0" (grouped), "D2", "x4", "P1", "E2", or a picture such as "0.##",
// "##.##", "00" or "#,##0.0 km". Halves round away from zero. For date patterns see DateTime and TimeSpan.
inline std::string ToText(const FormatArgument& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

// Fills the places "{index[,width][:pattern]}"; "{{" and "}}" are braces, and a negative width aligns left.
// A malformed text or a missing argument throws FormatError.
//
//     Format("{0:00}:{1:00} left, x{2:0.##}", minutes, seconds, factor)
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FormatList(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// The values' plain texts, one after another.
template <class... Values>
std::string Concat(const Values&... values) {
    return (std::string() + ... + ToText(values));
}

}  // namespace engine
