/*
 * Supplies completion callbacks, timers and combined waits on top of the shared task state. Delay,
 * Yield and WhenAny hand out the task of a CompletionSource that a timer, a posted callback or
 * another task settles later. The coroutines await WhenAny on a single task to learn that it ended
 * without its error being thrown at them.
 */
#include "engine/async/Task.h"

#include "engine/async/MainThread.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

// The callback usually holds the task itself. Keeping it in a frame lets ResetStatics break that cycle.
Task<> CallWhenDone(Task<> task, std::function<void()> callback) {
    // Awaiting the task itself would throw if it failed or was cancelled, and the callback would
    // never be posted.
    co_await WhenAny(task);
    detail::PostContinuation(std::move(callback));
}

}  // namespace

Task<> Task<>::Completed() {
    CompletionSource<> source;
    source.SetResult();
    return source.GetTask();
}

std::string Task<>::ErrorMessage() const {
    const std::exception_ptr error = Error();
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return CurrentExceptionText();
    }
}

void Task<>::Then(const Object* owner, std::function<void()> callback) const {
    // Ownership is not extended: the lifetime is tested just before the call. The owner must not
    // be null, as it is dereferenced here.
    Then([lifetime = owner->GetLifetime(), callback = std::move(callback)] {
        if (!lifetime.expired()) callback();
    });
}

void Task<>::Then(std::function<void()> callback) const {
    CallWhenDone(*this, std::move(callback));
}

detail::TaskState& Task<>::State() const {
    if (!state_) throw std::logic_error("The task is empty.");
    return *state_;
}

Task<> Delay(RealDuration duration, CancellationToken token) {
    CompletionSource<> source;
    auto registration = token.Register([source] { source.Cancel(); });
    // The timer holds the registration, so the token can cancel until the deadline. Whichever
    // comes first settles the task, and the other has no effect.
    MainThread::PostAfter(duration, [source, registration] { source.SetResult(); });
    return source.GetTask();
}

Task<> Yield() {
    CompletionSource<> source;
    MainThread::Post([source] { source.SetResult(); });
    return source.GetTask();
}

Task<> WhenCancelled(CancellationToken token) {
    CompletionSource<> source;
    // Lives in the coroutine's frame, which keeps the callback subscribed during the wait.
    auto registration = token.Register([source] { source.Cancel(); });
    co_await source.GetTask();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    CompletionSource<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].State().WhenSettled([first, index] { first.SetResult(index); });
    }
    return first.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Waits for every task before looking at any outcome, so an early failure doesn't end the
    // wait.
    for (const Task<>& task : tasks) co_await WhenAny(task);

    std::exception_ptr firstError;
    // The first error is by position in the list, not by time.
    for (const Task<>& task : tasks) {
        const std::exception_ptr error = task.Error();
        if (task.IsFailed() && !firstError) firstError = error;
    }
    if (firstError) std::rethrow_exception(firstError);
    // No task has failed by now, so this throws only for a cancelled one.
    for (const Task<>& task : tasks) task.Result();
}

}  // namespace engine
