/*
 * Keeps one stopwatch per key in a map that the static methods share. StartExecution puts a fresh
 * stopwatch under the key, EndExecution stops and reports it, and the TryGet methods read it while
 * it runs or after it has stopped. Nothing here erases an entry, so a finished time stays readable
 * until its key is started again.
 */
#include "sdk/foundation/diagnostics/Performance.h"

#include <chrono>

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Static.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Diagnostics {
namespace {

using engine::TimeSpan;

struct Stopwatch {
    using Clock = std::chrono::steady_clock;

    // Without an end the current time stands in, so a running stopwatch gives a growing value. The
    // division drops any fraction: 1,250 ns gives 12 ticks.
    std::int64_t Ticks() const { return (end.value_or(Clock::now()) - start) / std::chrono::nanoseconds(100); }

    Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> end;
};

engine::Static<std::map<std::string, Stopwatch>> registeredExecutions;

}  // namespace

void Performance::StartExecution(const std::string& key) {
    (*registeredExecutions)[key] = Stopwatch();
}

void Performance::EndExecution(const std::string& key) {
    const auto found = registeredExecutions->find(key);
    if (found == registeredExecutions->end()) {
        // An unknown key changes nothing, and before the log exists it passes without a message.
        if (Log::IsCreated())
            Log::InfoFormat("{0} The key \"{1}\" not being currently measured. ignoring", Preamble, key);
        return;
    }
    Stopwatch& stopwatch = found->second;
    // A second call for the same key keeps the first end and reports the same time again.
    if (!stopwatch.end) stopwatch.end = Stopwatch::Clock::now();
    const std::string message = engine::Format("{0} Execution of \"{1}\" took {2} ms ({3} ticks)", Preamble, key,
                                               stopwatch.Ticks() / TimeSpan::kTicksPerMillisecond, stopwatch.Ticks());
    if (Log::IsCreated()) {
        Log::Info(message);
    } else {
        engine::Console::Log(message);
    }
}

bool Performance::TryGetExecutionTimeTicks(const std::string& key, std::int64_t& ticks) {
    const auto found = registeredExecutions->find(key);
    const bool measured = found != registeredExecutions->end();
    if (!measured) Log::InfoFormat("{0} The key \"{1}\" has not been measured", Preamble, key);
    // The output is written on failure too, so the seconds variant can convert it without checking
    // first.
    ticks = measured ? found->second.Ticks() : 0;
    return measured;
}

bool Performance::TryGetExecutionTimeSeconds(const std::string& key, float& seconds) {
    std::int64_t ticks = 0;
    const bool measured = TryGetExecutionTimeTicks(key, ticks);
    seconds = static_cast<float>(TimeSpan::FromTicks(ticks).TotalSeconds());
    return measured;
}

}  // namespace Velmora::Diagnostics
