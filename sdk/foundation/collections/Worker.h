#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "sdk/foundation/collections/ManagedQueue.h"
#include "sdk/foundation/utility/Semaphore.h"

namespace Velmora::Worker {

// One piece of a Worker's work. Execute begins it; Success or Fail ends it, at once or in a later frame.
class Task {
public:
    enum class State { Idle, Running, Succeded, Failed, Aborted };
    virtual ~Task() = default;

    State CurrentState() const { return state_; }
    bool IsFinished() const { return state_ > State::Running; }

    virtual void Execute() { state_ = State::Running; }
    virtual void Abort() { state_ = State::Aborted; }
    // Asked when its turn comes; an invalid task is aborted.
    virtual bool IsValidTask() const { return true; }
    virtual bool WouldCancel(const Task& other) const = 0;
    virtual bool IsTheSameAs(const Task& other) const = 0;

protected:
    void Success() { state_ = State::Succeded; }
    void Fail() { state_ = State::Failed; }

private:
    State state_ = State::Idle;
};

// Runs tasks one after another on the engine host, and drops those that later ones make pointless.
class SerialWorker : public engine::Object {
public:
    using TaskPtr = std::shared_ptr<Task>;

    // While it is locked no further task begins. Locks nest.
    void Lock() { semaphore_.Raise(); }
    void Unlock();
    int LockDepth() const { return semaphore_.Value(); }
    bool IsLocked() const { return semaphore_.IsLocked(); }

    const std::list<TaskPtr>& Tasks() const { return tasks_.List(); }
    const TaskPtr& CurrentTask() const { return currentTask_; }
    // Leaves the running task alone.
    void ClearTasks() { tasks_.Clear(); }

protected:
    bool Register(TaskPtr task);

    ManagedQueue<TaskPtr> tasks_;

private:
    void TryRun();
    static engine::Routine Process(engine::Ref<SerialWorker> worker);
    // Tells whether there is more to wait for.
    bool Advance();
    bool RemoveCancellingPair();
    bool CollapsePattern();

    Semaphore semaphore_;
    TaskPtr currentTask_;
    engine::RoutineHandle processing_;
    bool isStarting_ = false;
};

// A SerialWorker for one kind of task.
template <std::derived_from<Task> T>
class Worker : public SerialWorker {
public:
    // Refuses a task that is queued already, or that would only repeat the running one.
    bool RegisterTask(std::shared_ptr<T> task) { return Register(std::move(task)); }
    void RemoveTask(const std::function<bool(const T&)>& predicate) {
        tasks_.RemoveAllMatching([&](const TaskPtr& task) { return predicate(static_cast<const T&>(*task)); });
    }
};

}  // namespace Velmora::Worker
