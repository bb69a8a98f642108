#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Diagnostics {

// Named stopwatches that log how long something took. Main thread only.
class Performance {
public:
    static constexpr const char* Preamble = "Performance:";

    static void StartExecution(const std::string& key);  // from zero, also for a key that is running
    static void EndExecution(const std::string& key);

    // The time so far, or until the end. A tick is 100 ns.
    static bool TryGetExecutionTimeTicks(const std::string& key, std::int64_t& ticks);
    static bool TryGetExecutionTimeSeconds(const std::string& key, float& seconds);

    // Marks for a profiler; builds for players have none.
    static void BeginProfilerSample(std::string_view /*sampleName*/) {}
    static void EndProfilerSample() {}
};

}  // namespace Velmora::Diagnostics
