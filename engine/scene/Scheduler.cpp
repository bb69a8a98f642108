/*
 * Keeps the work that components want done in each frame and runs it one kind at a time. A
 * component new to the scheduler waits in starting_ until RunStarts moves it to updating_, which
 * both update passes walk and RunLateUpdates prunes. Delayed calls and routines have lists of
 * their own, pruned at the end of their passes. Entries can outlive what they refer to, so they
 * are tested before use.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

// Callbacks append to the lists while they are walked, so every loop here goes by index or over a copy.
namespace engine::detail {
namespace {
Static<Scheduler> instance;
}

Scheduler& Scheduler::Instance() {
    return *instance;
}

void Scheduler::Add(Component& component) {
    if (component.started_) {
        AddUpdater(component);
    } else {
        starting_.emplace_back(&component);
    }
}

void Scheduler::AddUpdater(Component& component) {
    // scheduled_ tells whether the component is in updating_, so switching it off and on within a
    // frame does not enter it twice.
    if (component.scheduled_ || !(component.updates_ || component.lateUpdates_)) return;
    component.scheduled_ = true;
    updating_.emplace_back(&component);
}

void Scheduler::RunStarts() {
    // The size is read anew each time, so components added by an OnStart still start in this pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        if (!component || !component->live_ || component->started_) continue;
        // Set before the hook, so that a component reactivated inside OnStart is not queued to
        // start again.
        component->started_ = true;
        AddUpdater(*component);
        component->Call("OnStart", [&] { component->OnStart(); });
    }
    starting_.clear();
}

void Scheduler::RunUpdates() {
    // The count is fixed here, so components added by an OnUpdate wait for a later pass.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].Get();
        if (component && component->live_ && component->updates_) {
            component->Call("OnUpdate", [&] { component->OnUpdate(); });
        }
    }
}

void Scheduler::RunLateUpdates() {
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* component = updating_[i].Get();
        if (component && component->live_ && component->lateUpdates_) {
            component->Call("OnLateUpdate", [&] { component->OnLateUpdate(); });
        }
    }
    std::erase_if(updating_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->scheduled_ = component->live_ && (component->updates_ || component->lateUpdates_);
        return !component->scheduled_;
    });
}

void Scheduler::RunDelayedCalls() {
    const double now = Time::Now();
    std::vector<std::shared_ptr<DelayedCall>> due;
    for (const auto& call : calls_) {
        if (Time::Reached(now, call->deadline) && call->requestFrame != Time::Frame()) due.push_back(call);
    }
    // Calls with equal deadlines keep the order in which they were requested.
    std::ranges::stable_sort(due, {}, [](const auto& call) { return call->deadline; });

    for (const auto& call : due) {
        // An earlier call in this loop may have cancelled this one or destroyed its owner.
        if (call->ended || !call->owner) continue;
        call->ended = call->interval <= 0;
        // With a deadline of 10 and an interval of 2, running at 10.5 gives 12, which keeps the
        // rhythm. Running at 15 gives 15, so missed rounds do not pile up.
        call->deadline = std::max(call->deadline + call->interval, now);
        call->owner->Call("a delayed call", std::ref(call->call));
    }
    std::erase_if(calls_, [](const auto& call) { return call->ended; });
}

void Scheduler::RunRoutines() {
    // Appending to routines_ meanwhile may move the pointers, but not the run being resumed.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->ResumeIfDue();
    std::erase_if(routines_, [](const auto& run) { return run->ended; });
}

}  // namespace engine::detail
