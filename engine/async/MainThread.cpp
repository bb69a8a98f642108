/*
 * Runs callbacks on the main thread from an inbox that any thread may fill, timers sorted by
 * deadline, and task continuations. Pump takes the inbox and the due timers once, then runs
 * continuations before the first callback and after each one until none are left. What is posted
 * meanwhile waits for the next pump, but new continuations still run in this one.
 */
#include "engine/async/MainThread.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/ThreadPool.h"
#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Callback = std::function<void()>;

// Set during static initialisation, so the thread that does this counts as the main one.
const std::thread::id kMainThreadId = std::this_thread::get_id();

struct Posted {
    std::uint64_t job;  // The pool job that posted it, or 0.
    Callback callback;
};

struct Queues {
    std::mutex inboxMutex;
    std::vector<Posted> inbox;

    // Main thread only.
    std::multimap<double, Callback> timers;
    std::deque<Callback> continuations;
};
Static<Queues> queues;

std::vector<Callback> TakeWorkOfThisTurn() {
    std::vector<Posted> posted;
    {
        std::lock_guard lock(queues->inboxMutex);
        // Swapping holds the lock only briefly, and no callback runs under it, so callbacks can
        // post again.
        posted.swap(queues->inbox);
    }
    // Which worker was the quicker must not decide the order.
    if (ThreadPool::IsLockstep()) std::ranges::stable_sort(posted, {}, &Posted::job);

    std::vector<Callback> work;
    for (Posted& entry : posted) work.push_back(std::move(entry.callback));

    auto& timers = queues->timers;
    // Due timers follow the posted callbacks, earliest deadline first.
    while (!timers.empty() && Time::Reached(Time::Real(), timers.begin()->first)) {
        work.push_back(std::move(timers.extract(timers.begin()).mapped()));
    }
    return work;
}

void RunContinuations() {
    auto& continuations = queues->continuations;
    while (!continuations.empty()) {
        Callback next = std::move(continuations.front());
        // Removed before it runs, because the callback may append continuations, which this loop
        // then also runs.
        continuations.pop_front();
        Guard("a task's callback", next);
    }
}

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == kMainThreadId;
}

void MainThread::Post(std::function<void()> callback) {
    std::lock_guard lock(queues->inboxMutex);
    queues->inbox.push_back({detail::CurrentPoolJob(), std::move(callback)});
}

void MainThread::PostAfter(RealDuration delay, std::function<void()> callback) {
    // Timers belong to the main thread, so another thread's request goes through the inbox, and
    // its delay counts from the pump that handles it.
    if (!IsCurrent()) return Post([delay, callback = std::move(callback)] { PostAfter(delay, callback); });
    queues->timers.emplace(Time::Real() + std::max(0.0, delay.count()), std::move(callback));
}

void MainThread::Pump() {
    detail::KeepPoolInStep();
    std::vector<Callback> work = TakeWorkOfThisTurn();
    RunContinuations();
    for (const Callback& callback : work) {
        Guard("a callback posted to the main thread", callback);
        RunContinuations();
    }
}

void detail::PostContinuation(std::function<void()> callback) {
    // From another thread this is an ordinary post, which waits for a pump to take it.
    if (!MainThread::IsCurrent()) return MainThread::Post(std::move(callback));
    queues->continuations.push_back(std::move(callback));
}

}  // namespace engine
