#pragma once

#include "engine/core/DateTime.h"

namespace engine {

// The wall clock: the system's, unless a test or the driver has fixed it. Safe on any thread.
class Clock {
public:
    static DateTime Now();  // local time
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static TimeSpan UtcOffset();  // local time minus UTC

    // From here on the clock shows `localNow` and moves only by Advance, which the engine calls once a frame.
    static void Fix(DateTime localNow, TimeSpan utcOffset = {});
    static bool IsFixed();
    // Moves a fixed clock, also backwards. The system's clock moves by itself.
    static void Advance(TimeSpan span);
};

}  // namespace engine
