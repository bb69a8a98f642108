#pragma once

#include <optional>

#include "engine/core/TimeSpan.h"

namespace engine {

// A calendar date and time of day in the years 1 to 9999, without a zone; Clock gives the present one.
// Leaving that range throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;  // the first moment of the year 1
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime Max();

    // Reads what ToString() writes, and "2030-01-31[T12:00[:00[.5]][Z]]". Parse throws FormatError.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    // "MM/dd/yyyy HH:mm:ss" in every locale; or by a pattern of y, M, d, H, h, m, s, f and tt; or "s" or "o" for
    // ISO 8601 without and with the fraction.
    std::string ToString(std::string_view pattern = {}) const;

    // Parts
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // from 1
    int DayOfWeek() const;  // 0 is Sunday
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    std::int64_t Ticks() const { return ticks_; }
    std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }

    // Arithmetic
    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    // Friends rather than members, so that they also take a Saved<DateTime> on either side.
    friend DateTime operator+(DateTime time, TimeSpan span) {
        return FromTicks((TimeSpan::FromTicks(time.ticks_) + span).Ticks());
    }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime later, DateTime earlier) {
        return TimeSpan::FromTicks(later.ticks_ - earlier.ticks_);
    }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
