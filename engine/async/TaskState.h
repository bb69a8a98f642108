#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {

// What all handles of one task share. It settles once, from any thread.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    TaskStatus Status() const { return status_; }
    std::exception_ptr Error();
    void ThrowUnlessSucceeded();

    // Each returns false if the task had settled before.
    bool Succeed(const std::function<void()>& storeResult = {});
    bool Fail(std::exception_ptr error);  // A CancelledError cancels.
    bool Cancel();

    // A failure that nobody has looked at by the time the last handle goes is then logged.
    void ReportIfUnobserved() { mustBeObserved_ = true; }

    // The listener runs inside the settling call, so it must not run foreign code.
    void WhenSettled(std::function<void()> listener);

private:
    bool Settle(TaskStatus status, const std::function<void()>& store);

    std::mutex mutex_;
    std::atomic<TaskStatus> status_ = TaskStatus::Running;
    std::atomic<bool> mustBeObserved_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> listeners_;
};

template <class T>
struct TaskStateOf : TaskState {
    bool SucceedWith(T value) {
        return Succeed([&] { result.emplace(std::move(value)); });
    }
    std::optional<T> result;
};

template <>
struct TaskStateOf<void> : TaskState {};

}  // namespace detail
}  // namespace engine
