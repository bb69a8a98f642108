/*
 * Runs methods on pool threads and brings callbacks back to the main thread. Callbacks from other
 * threads collect in a list under a mutex until InvokeAwaitingCallbacks takes them; on the main
 * thread they run at once. SetMainThreadId has to come first, or even the main thread's callbacks
 * are queued. Both RunMethod functions go through RunOnWorker, which starts RunLogged on the pool.
 */
#include "sdk/foundation/utility/ThreadUtility.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/ThreadPool.h"
#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Utility {
namespace {

using Callback = std::function<void()>;

struct Dispatcher {
    // A default id equals that of no running thread, so IsMainThread is false everywhere until
    // this is set. Atomic because any thread may compare itself with it.
    std::atomic<std::thread::id> mainThreadId;
    // Outside the mutex's protection: it is read only after IsMainThread has held, so
    // InvokeAwaitingCallbacks, which writes it, belongs on the main thread too.
    bool wasDispatched = false;
    std::mutex mutex;
    std::vector<Callback> awaitingCallbacks;
};
engine::Static<Dispatcher> dispatcher;

void Enqueue(Callback callback) {
    std::lock_guard lock(dispatcher->mutex);
    dispatcher->awaitingCallbacks.push_back(std::move(callback));
}

// Runs the method to its end and gives the text for the log.
engine::Task<std::string> ResultOf(std::string name, std::function<engine::Task<>()> method, bool isAsync) {
    try {
        co_await method();
        co_return "Success";
    } catch (const engine::CancelledError&) {
        // Cancellation is an ordinary end for an async method, but is logged as an error for a
        // plain one.
        if (isAsync) co_return "Async task cancelled.";
        Log::Error("Thread aborted while executing " + name);
        co_return "Aborted";
    } catch (...) {
        Log::ErrorFormat("Exception while executing thread:\n{0}", engine::CurrentExceptionText());
        co_return "Unexpected error";
    }
}

engine::Task<> RunLogged(std::string name, std::function<engine::Task<>()> method, bool isAsync, Callback callback) {
    // A null method ends the task here, without running the callback.
    if (!method) co_return Log::Error("Target method passed to the thread is null");
    Log::InfoFormat("[Thread / {0}] Started", name);
    const std::string result = co_await ResultOf(name, std::move(method), isAsync);
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    if (callback) callback();
}

engine::Task<> RunOnWorker(std::string name, std::function<engine::Task<>()> method, bool isAsync, Callback callback) {
    // The first wait gives the task that RunLogged returned on the worker, and the second waits
    // for that task to end. Without the second, the caller's task could end while an async method
    // was still waiting.
    const engine::Task<> started =
        co_await engine::ThreadPool::Run([=] { return RunLogged(name, method, isAsync, callback); });
    co_await started;
}

}  // namespace

void ThreadUtility::SetMainThreadId() {
    dispatcher->mainThreadId = std::this_thread::get_id();
}

bool ThreadUtility::IsMainThread() {
    return dispatcher->mainThreadId == std::this_thread::get_id();
}

void ThreadUtility::ExecuteOnMainThread(Callback callback) {
    if (!callback) return;
    if (IsMainThread()) {
        if (!dispatcher->wasDispatched) {
            Log::Warning(
                "The main-thread dispatcher was never called. Call ThreadUtility.InvokeAwaitingCallbacks every frame, "
                "or use the engine host service.");
        }
        return callback();
    }
    // A pool job goes by way of the engine's queue, which gives its callbacks a repeatable frame and order.
    if (engine::ThreadPool::IsWorker())
        return engine::MainThread::Post([callback = std::move(callback)] { Enqueue(callback); });
    Enqueue(std::move(callback));
}

void ThreadUtility::InvokeAwaitingCallbacks() {
    dispatcher->wasDispatched = true;
    std::vector<Callback> taken;
    {
        // The list is swapped out under the lock and run after it, so a callback may queue another
        // without locking the mutex twice. The new one waits for the next call.
        std::lock_guard lock(dispatcher->mutex);
        taken.swap(dispatcher->awaitingCallbacks);
    }
    for (const Callback& callback : taken) engine::Guard("a callback sent to the main thread", callback);
}

engine::Task<> ThreadUtility::RunMethodInThread(std::string name, Callback targetMethod, Callback callback) {
    std::function<engine::Task<>()> method;
    // An empty target leaves the method empty too, so that RunLogged can report it; a lambda
    // around it would look callable.
    if (targetMethod) {
        method = [targetMethod = std::move(targetMethod)] {
            targetMethod();
            return engine::Task<>::Completed();
        };
    }
    return RunOnWorker(std::move(name), std::move(method), false, std::move(callback));
}

engine::Task<> ThreadUtility::RunMethodInThreadAsync(std::string name, std::function<engine::Task<>()> targetMethod,
                                                     Callback callback) {
    return RunOnWorker(std::move(name), std::move(targetMethod), true, std::move(callback));
}

}  // namespace Velmora::Utility
