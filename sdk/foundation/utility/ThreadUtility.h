#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Velmora::Utility {

// The hand-over between other threads and the main thread, to which all SDK state belongs.
class ThreadUtility {
public:
    // Called by the load hook. Until then no thread counts as the main one.
    static void SetMainThreadId();
    static bool IsMainThread();

    // Runs the callback at once on the main thread; from any other, after the next frame's Tick subscribers.
    static void ExecuteOnMainThread(std::function<void()> callback);
    // Runs what was queued. The engine host calls it once a frame.
    static void InvokeAwaitingCallbacks();

    // Runs a method on a worker and logs its start and its result; no failure escapes. The callback follows on the
    // same thread, and the returned task ends after it.
    static engine::Task<> RunMethodInThread(std::string name, std::function<void()> targetMethod,
                                            std::function<void()> callback = {});
    // The same for a method that gives a task. If that has to wait, the callback runs on the main thread.
    static engine::Task<> RunMethodInThreadAsync(std::string name, std::function<engine::Task<>()> targetMethod,
                                                 std::function<void()> callback = {});
};

}  // namespace Velmora::Utility
