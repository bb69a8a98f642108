#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskFrame.h"
#include "engine/async/TaskState.h"

namespace engine {

// Work that ends later with a result, an error or a cancellation.
//
//     Task<bool> Loader::Load(std::string url, CancellationToken token) {
//         Task<Page> page = Fetch(url, token);
//         if (co_await WhenAny(page, Delay(5s, token)) != 0) co_return false;
//         co_return Show(co_await page);
//     }
//
// A task starts inside its call and keeps running when its handles are dropped; an error that nobody looks at is
// logged. Awaiting a finished task goes straight on; any other wait resumes from the main-thread queue.
//
// A task never resumes into a destroyed object. If the object of its method (or one passed by reference) is owned
// through enable_shared_from_this, the task keeps it alive. If it is any other engine::Object, the task ends as
// cancelled at its next wait once the object is gone: its locals are destroyed, and must not touch the object then.
// All other references, views and a lambda's captures would dangle, so those, and lambda coroutines, do not compile.
template <class T = void>
class Task;

// Any task, whatever its result. A default one is empty: it tests as false, is neither running nor done, and cannot
// be awaited.
template <>
class Task<void> {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    static Task Completed();

    explicit operator bool() const { return state_ != nullptr; }
    bool IsRunning() const { return Is(TaskStatus::Running); }
    bool IsDone() const { return state_ && !IsRunning(); }
    bool IsSucceeded() const { return Is(TaskStatus::Succeeded); }
    bool IsFailed() const { return Is(TaskStatus::Failed); }
    bool IsCancelled() const { return Is(TaskStatus::Cancelled); }

    // Throws what ended the task, or a logic error while it runs.
    void Result() const { State().ThrowUnlessSucceeded(); }
    // What ended a failed or cancelled task; null and "" otherwise.
    std::exception_ptr Error() const { return State().Error(); }
    std::string ErrorMessage() const;

    // Calls back from the main-thread queue once the task is done, however it ended, unless the owner is gone by then.
    void Then(const Object* owner, std::function<void()> callback) const;
    void Then(std::function<void()> callback) const;

    bool operator==(const Task&) const = default;

    // For co_await, inside another task. A Routine polls IsDone() instead.
    bool await_ready() const { return State().Status() != TaskStatus::Running; }
    template <std::derived_from<detail::TaskFrame> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().ResumeAfter(State());
    }
    void await_resume() const { Result(); }

protected:
    detail::TaskState& State() const;

private:
    friend Task<std::size_t> WhenAny(std::vector<Task<>> tasks);
    bool Is(TaskStatus status) const { return state_ && state_->Status() == status; }

    std::shared_ptr<detail::TaskState> state_;
};

template <class T>
class Task : public Task<> {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateOf<T>> state) : Task<>(std::move(state)) {}
    static Task Completed(T result) {
        auto state = std::make_shared<detail::TaskStateOf<T>>();
        state->SucceedWith(std::move(result));
        return Task(std::move(state));
    }

    // A copy of the result, since there may be many waiters. Throws as Task<>::Result does.
    T Result() const {
        Task<>::Result();
        return *static_cast<detail::TaskStateOf<T>&>(State()).result;
    }
    T await_resume() const { return Result(); }
};

// Settles a task by hand, from any thread. Copies share the task; only the first outcome counts, later ones give false.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return state_->Succeed();
    }
    template <class U = T>
    bool SetResult(U&& result) const {
        return state_->SucceedWith(std::forward<U>(result));
    }
    bool SetError(std::exception_ptr error) const { return state_->Fail(std::move(error)); }
    template <std::derived_from<std::exception> E>
    bool SetError(E error) const {
        return SetError(std::make_exception_ptr(std::move(error)));
    }
    bool Cancel() const { return state_->Cancel(); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> state_ = std::make_shared<detail::TaskStateOf<T>>();
};

// Ends after a span of real time, or as cancelled with the token. A span of 0 still yields.
Task<> Delay(RealDuration duration, CancellationToken token = {});
// Ends at the next turn of the main-thread queue.
Task<> Yield();
// Ends as cancelled with the token, and never otherwise.
Task<> WhenCancelled(CancellationToken token);

// Gives the index of the first task to end, however it ended. The others go on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);
template <class... Ts>
Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
    return WhenAny(std::vector<Task<>>{tasks...});
}

// Ends when all have ended: with the first error among them, else as cancelled if one was, else with their results.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<>>{tasks...});
}
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

namespace detail {

template <class T>
struct TaskReturn : TaskFrame {
    TaskReturn() : TaskFrame(std::make_shared<TaskStateOf<T>>()) {}
    void return_value(T result) { static_cast<TaskStateOf<T>&>(*state_).SucceedWith(std::move(result)); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    TaskReturn() : TaskFrame(std::make_shared<TaskStateOf<void>>()) {}
    void return_void() { state_->Succeed(); }
};

template <class T, class... Parameters>
struct TaskPromise : TaskReturn<T> {
    static_assert(
        (kSurvivesSuspension<Parameters> && ...),
        "A task outlives its call. Write it as a named function, not a lambda; take parameters by value (no "
        "references or views); derive a class with task methods from engine::Object or enable_shared_from_this.");

    template <class... Arguments>
    explicit TaskPromise([[maybe_unused]] Arguments&... arguments) {
        (this->template DependOn<Parameters>(arguments), ...);
    }

    Task<T> get_return_object() {
        this->Attach(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<TaskStateOf<T>>(this->state_));
    }
};

}  // namespace detail
}  // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
    using promise_type = engine::detail::TaskPromise<T, Parameters...>;
};

template <class T>
    requires(!std::is_void_v<T>)
engine::Task<std::vector<T>> engine::WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}
