/*
 * Drives coroutines that wait across frames and can await one another. A RoutineRun owns the
 * outermost routine and points with innermost at the frame to resume; awaiting a routine moves it
 * inwards, and finishing one moves it back out. A wait is stored in the run and checked by
 * ResumeIfDue. An uncaught exception climbs outwards the same way until Resume reports it and ends
 * the run.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRun.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->End();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->waitFrame = Time::Frame();
    run->gameDeadline = Time::Now() + wait.gameSeconds;
    run->realDeadline = Time::Real() + wait.realSeconds;
    run->until = std::move(wait.until);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

std::coroutine_handle<> Routine::promise_type::RunInner::await_suspend(Frame outer) const noexcept {
    promise_type& promise = inner.frame_.promise();
    promise.run = outer.promise().run;
    promise.outer = outer;
    // Returning the handle makes the inner routine run at once, in the same frame and without
    // deepening the stack.
    return promise.run->innermost = inner.frame_;
}

void Routine::promise_type::RunInner::await_resume() const {
    if (const auto& error = inner.frame_.promise().error) std::rethrow_exception(error);
}

std::coroutine_handle<> Routine::promise_type::ReturnToOuter::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // Nothing awaits the outermost routine, so control goes back to Resume.
    if (!promise.outer) return std::noop_coroutine();
    return promise.run->innermost = promise.outer;
}

namespace detail {

void RoutineRun::Start() {
    innermost = routine->frame_;
    innermost.promise().run = this;
    Resume();
}

void RoutineRun::ResumeIfDue() {
    if (ended || executing || Time::Frame() == waitFrame) return;
    if (!Time::Reached(Time::Now(), gameDeadline) || !Time::Reached(Time::Real(), realDeadline)) return;
    try {
        if (until && !until()) return;
    } catch (...) {
        Fail();
    }
    // The condition may have thrown or stopped this run, and End has then already destroyed the
    // frame.
    if (!ended) Resume();
}

void RoutineRun::Resume() {
    executing = true;
    innermost.resume();
    executing = false;

    try {
        if (const auto error = routine->frame_.promise().error) std::rethrow_exception(error);
    } catch (...) {
        Fail();
    }
    // ended is tested first, since routine is already empty after Fail.
    if (ended || routine->frame_.done()) End();
}

void RoutineRun::Fail() {
    ReportCurrentException("a routine of " + (owner ? owner->Description() : "a destroyed component"));
    End();
}

void RoutineRun::End() {
    ended = true;
    // A coroutine frame must not be destroyed while it runs. After a stop from inside, Resume
    // calls End again once executing is false.
    if (!executing) routine.reset();
}

}  // namespace detail
}  // namespace engine
