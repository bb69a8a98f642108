/*
 * Converts, adds, subtracts and prints lengths held as a signed 64-bit count of ticks. Results
 * that do not fit end in ThrowTooLong(), and the default text is put together by calling
 * ToString() again with explicit patterns.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/DatePattern.h"

namespace engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw std::out_of_range("The time span is too long.");
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Written as a negated less-than so that NaN, which fails the comparison, throws too.
    // llround() below needs a value inside this range.
    if (!(std::abs(ticks) < 0x1p63)) ThrowTooLong();
    return FromTicks(std::llround(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The parameter is a copy, so it can hold the result; the builtin returns true when the sum
    // does not fit.
    if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Patterns show no sign, so it is put in front here: -90.5 s gives "-00:01:30.5000000". The
    // inner calls pass non-empty patterns and so do not come back to this branch.
    if (pattern.empty() || pattern == "c") {
        return (ticks_ < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
               (ticks_ % kTicksPerSecond != 0 ? ToString(".fffffff") : "");
    }
    return detail::ExpandPattern(pattern, [this](char letter, int count) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return detail::ZeroPadded(Days(), count);
            case 'h': return detail::ZeroPadded(Hours(), count);
            case 'm': return detail::ZeroPadded(Minutes(), count);
            case 's': return detail::ZeroPadded(Seconds(), count);
            case 'f': return detail::SecondFraction(ticks_, count);
            default: return std::nullopt;
        }
    });
}

}  // namespace engine
