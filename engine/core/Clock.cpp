/*
 * Gives the time from the system or, once Fix was called, from stored values that move only by
 * Advance. UTC and the offset are the two sources, and local time is their sum.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Static.h"

namespace engine {
namespace {

struct FixedClock {
    std::atomic<bool> inUse = false;
    std::atomic<std::int64_t> utcTicks = 0;
    std::atomic<TimeSpan> utcOffset;
};
Static<FixedClock> fixed;

}  // namespace

DateTime Clock::Now() {
    return UtcNow() + UtcOffset();
}

DateTime Clock::UtcNow() {
    if (IsFixed()) return DateTime::FromTicks(fixed->utcTicks);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan Clock::UtcOffset() {
    if (IsFixed()) return fixed->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void Clock::Fix(DateTime localNow, TimeSpan utcOffset) {
    // Fixing 12:00 with an offset of two hours stores 10:00 UTC, from which Now gives 12:00 again.
    fixed->utcTicks = (localNow - utcOffset).Ticks();
    fixed->utcOffset = utcOffset;
    // Set last, so that a thread that sees the clock become fixed finds time and offset already
    // stored.
    fixed->inUse = true;
}

bool Clock::IsFixed() {
    return fixed->inUse;
}

void Clock::Advance(TimeSpan span) {
    if (IsFixed()) fixed->utcTicks += span.Ticks();
}

}  // namespace engine
