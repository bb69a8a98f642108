/*
 * Settles a task once and tells its listeners. Succeed, Fail and Cancel all go through Settle,
 * where the first caller to find the task Running wins and later ones get false. Result, status
 * and listener list change under one mutex, while listeners run after it is released.
 */
#include "engine/async/TaskState.h"

#include "engine/async/Cancellation.h"
#include "engine/core/Guard.h"

namespace engine::detail {
namespace {

// Rethrowing is how the type behind an exception_ptr can be tested.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskState::~TaskState() {
    if (status_ != TaskStatus::Failed || !mustBeObserved_) return;
    Guard("a task that nobody awaited", [this] { std::rethrow_exception(error_); });
}

std::exception_ptr TaskState::Error() {
    if (status_ == TaskStatus::Running) return nullptr;
    // Asking counts as observing, even if the caller ignores the answer, so the destructor then
    // stays quiet.
    mustBeObserved_ = false;
    return error_;
}

void TaskState::ThrowUnlessSucceeded() {
    if (status_ == TaskStatus::Running) throw std::logic_error("The task is still running.");
    if (auto error = Error()) std::rethrow_exception(error);
}

bool TaskState::Succeed(const std::function<void()>& storeResult) {
    return Settle(TaskStatus::Succeeded, storeResult);
}

bool TaskState::Fail(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("A task cannot fail without an error.");
    return Settle(IsCancellation(error) ? TaskStatus::Cancelled : TaskStatus::Failed, [&] { error_ = error; });
}

bool TaskState::Cancel() {
    if (status_ != TaskStatus::Running) return false;
    // Settle tests the status again under the lock, since another thread may settle the task after
    // the check above.
    return Settle(TaskStatus::Cancelled, [this] { error_ = std::make_exception_ptr(CancelledError()); });
}

void TaskState::WhenSettled(std::function<void()> listener) {
    {
        std::lock_guard lock(mutex_);
        // Test and insertion share the lock with Settle, so a listener is either in the list
        // before it is swapped out or sees a settled task and runs at once. None is lost or run
        // twice.
        if (status_ == TaskStatus::Running) return listeners_.push_back(std::move(listener));
    }
    listener();
}

bool TaskState::Settle(TaskStatus status, const std::function<void()>& store) {
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running) return false;
        if (store) store();
        // Set after the store, so that whoever reads a settled status finds the result or error in
        // place. If the store throws, the task stays Running.
        status_ = status;
        listeners.swap(listeners_);
    }
    for (const auto& listener : listeners) listener();
    return true;
}

}  // namespace engine::detail
