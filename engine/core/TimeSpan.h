#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time, in ticks of 100 ns. Arithmetic that leaves the range throws std::out_of_range.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks_ = ticks;
        return span;
    }
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    // The whole length in one unit
    constexpr std::int64_t Ticks() const { return ticks_; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

    // The parts that a clock would show; each has the span's sign
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    // "[-][d.]hh:mm:ss[.fffffff]", or by a pattern of d, h, m, s and f such as "hh\\:mm\\:ss", which shows no sign.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
