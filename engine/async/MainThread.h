#pragma once

#include <functional>

#include "engine/async/Cancellation.h"

namespace engine {

// The queue through which other threads, timers and finished tasks reach the main thread.
class MainThread {
public:
    static bool IsCurrent();

    // Runs the callback at the next pump, in order of posting. Any thread may call these.
    static void Post(std::function<void()> callback);
    // Waits on the engine's real time. Equal deadlines keep their order.
    static void PostAfter(RealDuration delay, std::function<void()> callback);

    // Runs what was posted and what is due, and resumes the tasks that this wakes. The engine calls it once a frame.
    static void Pump();
};

namespace detail {
// As MainThread::Post, but within the pump that is running, so that a chain of awaits unwinds in one frame.
void PostContinuation(std::function<void()> callback);
}  // namespace detail

}  // namespace engine
