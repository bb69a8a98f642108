/*
 * Drives the queue from one routine on the engine host: Register or the last Unlock starts it
 * through TryRun, and Advance then runs once a frame until nothing is left. Before a task is
 * taken, cancelling pairs and repeats are thinned out; the running task has left the queue and is
 * not affected.
 */
#include "sdk/foundation/collections/Worker.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Worker {

void SerialWorker::Unlock() {
    const bool wasLocked = IsLocked();
    semaphore_.Release();
    // Tasks registered under a lock start no routine, so it is tried here. While an outer lock is
    // held, TryRun does nothing.
    if (wasLocked) TryRun();
}

bool SerialWorker::Register(TaskPtr task) {
    if (currentTask_ && tasks_.Count() == 0 && currentTask_->IsTheSameAs(*task)) return false;
    if (tasks_.Contains(task)) {
        Log::Error("Task already registered!");
        return false;
    }
    tasks_.Enqueue(std::move(task));
    TryRun();
    return true;
}

void SerialWorker::TryRun() {
    // The first task runs inside StartRoutine, and may register another before the handle is known.
    if (IsLocked() || isStarting_ || processing_.IsRunning()) return;
    const auto host = Core::EngineHost();
    if (!host) return Exceptions::Throw(InvalidOperationException("A worker needs the engine host service."));
    currentTask_.reset();
    isStarting_ = true;
    processing_ = host->StartRoutine(Process(this));
    isStarting_ = false;
}

engine::Routine SerialWorker::Process(engine::Ref<SerialWorker> worker) {
    while (worker && worker->Advance()) co_await engine::NextFrame();
}

bool SerialWorker::Advance() {
    while (!currentTask_ || currentTask_->IsFinished()) {
        currentTask_.reset();
        // Waiting tasks keep the routine polling through the lock; with none it ends.
        if (IsLocked()) return tasks_.Count() > 0;
        while (RemoveCancellingPair()) continue;
        while (CollapsePattern()) continue;
        if (tasks_.Count() == 0) return false;

        currentTask_ = tasks_.Dequeue();
        if (currentTask_->IsValidTask()) {
            currentTask_->Execute();
        } else {
            // Emptied first, so the loop moves on whatever state Abort leaves.
            std::exchange(currentTask_, nullptr)->Abort();
        }
    }
    return true;
}

bool SerialWorker::RemoveCancellingPair() {
    auto& queue = tasks_.List();
    const auto pair =
        std::ranges::adjacent_find(queue, [](const TaskPtr& a, const TaskPtr& b) { return b->WouldCancel(*a); });
    if (pair == queue.end()) return false;
    // Removal makes new neighbours, hence the repeated calls: in A, B, C, D, once C has cancelled
    // B, D may cancel A.
    queue.erase(pair, std::next(pair, 2));
    return true;
}

// Of A, B, A again only the last matters.
bool SerialWorker::CollapsePattern() {
    auto& queue = tasks_.List();
    if (queue.size() < 3) return false;
    for (auto first = queue.begin(), third = std::next(first, 2); third != queue.end(); ++first, ++third) {
        if (!(*third)->IsTheSameAs(**first)) continue;
        // The third item itself stays: A, B, A, C becomes A, C.
        queue.erase(first, third);
        return true;
    }
    return false;
}

}  // namespace Velmora::Worker
