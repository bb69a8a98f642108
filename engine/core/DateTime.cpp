#include "engine/core/DateTime.h"

#include <array>
#include <chrono>

#include "engine/core/DatePattern.h"
#include "engine/core/FormatError.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t kEndTicks =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay;

constexpr std::array kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array kDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::sys_days DayOf(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, TimeSpan timeOfDay) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + timeOfDay.Ticks();
}

std::optional<TimeSpan> TimeOf(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return TimeSpan(hour, minute, second);
}

// Consumes a date text from the left.
struct Scanner {
    std::string_view rest;

    bool Skip(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    int Digit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }
    // Up to four digits; -1, which no field accepts, when there are none.
    int Number() {
        if (!AtDigit()) return -1;
        int number = 0;
        for (int i = 0; i < 4 && AtDigit(); ++i) number = number * 10 + Digit();
        return number;
    }
    int NumberAfter(char separator) { return Skip(separator) ? Number() : -1; }

    std::optional<TimeSpan> Time() {
        const int hour = Number();
        const int minute = NumberAfter(':');
        std::optional<TimeSpan> time = TimeOf(hour, minute, Skip(':') ? Number() : 0);
        if (time && Skip('.')) {
            for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) {
                *time += TimeSpan::FromTicks(Digit() * unit);
            }
        }
        Skip('Z');
        return time;
    }
};

std::string Name(std::string_view name, int letters) {
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<TimeSpan> time = TimeOf(hour, minute, second);
    const std::optional<std::int64_t> ticks = time ? TicksOf(year, month, day, *time) : std::nullopt;
    if (!ticks) throw std::out_of_range("There is no such date or time of day.");
    ticks_ = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks >= kEndTicks) throw std::out_of_range("The date is outside the years 1 to 9999.");
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

DateTime DateTime::Max() {
    return FromTicks(kEndTicks - 1);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner scanner{trimmed};
    const int first = scanner.Number();
    const bool iso = scanner.rest.starts_with('-');
    const int second = scanner.NumberAfter(iso ? '-' : '/');
    const int third = scanner.NumberAfter(iso ? '-' : '/');
    const std::optional<TimeSpan> time = scanner.Skip(' ') || scanner.Skip('T') ? scanner.Time() : TimeSpan();
    if (!time || !scanner.rest.empty()) return std::nullopt;

    const auto ticks = iso ? TicksOf(first, second, third, *time) : TicksOf(third, first, second, *time);
    return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a date.", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    if (pattern == "s") pattern = "yyyy-MM-ddTHH:mm:ss";
    if (pattern == "o") pattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return detail::ExpandPattern(pattern, [this](char letter, int count) -> std::optional<std::string> {
        using detail::ZeroPadded;
        switch (letter) {
            case 'y': return ZeroPadded(count <= 2 ? Year() % 100 : Year(), count);
            case 'M': return count <= 2 ? ZeroPadded(Month(), count) : Name(kMonthNames[Month() - 1], count);
            case 'd': return count <= 2 ? ZeroPadded(Day(), count) : Name(kDayNames[DayOfWeek()], count);
            case 'H': return ZeroPadded(Hour(), count);
            case 'h': return ZeroPadded((Hour() + 11) % 12 + 1, count);
            case 'm': return ZeroPadded(Minute(), count);
            case 's': return ZeroPadded(Second(), count);
            case 'f': return detail::SecondFraction(ticks_, count);
            case 't': return Hour() < 12 ? "AM" : "PM";
            default: return std::nullopt;
        }
    });
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day());
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(ticks_)).c_encoding());
}

}  // namespace engine
