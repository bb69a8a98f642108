#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"

namespace engine {

// Worker threads for slow or blocking work. A job must not touch nodes, components or other main-thread state.
class ThreadPool {
public:
    // Runs the job on a worker. The task settles on the main thread with what the job returned or threw.
    template <class Job, class T = std::invoke_result_t<Job&>>
    static Task<T> Run(Job job) {
        auto state = std::make_shared<detail::TaskStateOf<T>>();
        state->ReportIfUnobserved();
        Post([state, job = std::move(job)]() mutable { MainThread::Post(Outcome(std::move(state), job)); });
        return Task<T>(std::move(state));
    }
    // Runs the job on a worker and logs what it throws.
    static void Post(std::function<void()> job);

    static bool IsWorker();
    // True inside a job while ResetStatics waits for it. A long job should then give up.
    static bool IsStopping();

    // For runs whose frames are stepped faster than real time: each pump first lets outstanding jobs finish, and
    // delivers what they posted in the order the jobs were started, so that the run repeats exactly. A job that has
    // been out for longer than the patience (on the machine's clock) is no longer waited for.
    static void EnableLockstep(RealDuration patience = std::chrono::seconds(2));
    static bool IsLockstep();

private:
    // Runs the job and gives the step that settles its task.
    template <class T, class Job>
    static std::function<void()> Outcome(std::shared_ptr<detail::TaskStateOf<T>> state, Job& job) {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                return [state] { state->Succeed(); };
            } else {
                return [state, result = job()]() mutable { state->SucceedWith(std::move(result)); };
            }
        } catch (...) {
            return [state, error = std::current_exception()] { state->Fail(error); };
        }
    }
};

namespace detail {
// The number of the job that this thread is running, or 0.
std::uint64_t CurrentPoolJob();
// In lockstep, waits for the outstanding jobs.
void KeepPoolInStep();
}  // namespace detail

}  // namespace engine
