#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"

namespace Velmora::Utility {

// A stopwatch on the wall clock that starts when it is made.
class TimeTracker {
public:
    int Millis() const { return engine::ToInt((engine::Clock::UtcNow() - startTime_).TotalMilliseconds()); }
    std::string ElapsedMs() const { return std::to_string(Millis()) + "ms"; }
    std::string ToString() const { return ElapsedMs(); }

private:
    engine::DateTime startTime_ = engine::Clock::UtcNow();  // UTC, so that daylight saving adds no hour
};

}  // namespace Velmora::Utility
