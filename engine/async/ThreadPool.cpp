/*
 * Runs posted jobs on worker threads that are started on demand. Add numbers a job, queues it and
 * notes it as outstanding; a worker takes the oldest waiting job, runs it under Guard and strikes
 * it off, which wakes a thread waiting in lockstep. Resetting the statics stops the pool: waiting
 * jobs are dropped and running ones are waited for.
 */
#include "engine/async/ThreadPool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

using MachineClock = std::chrono::steady_clock;

// Most jobs wait for the network rather than compute, so this is not tied to the number of cores.
constexpr std::size_t kMaxWorkers = 32;

// Job numbers start at 1, so 0 marks a thread that is no worker. A worker keeps its last number
// between jobs.
thread_local std::uint64_t currentJob = 0;

class Pool {
public:
    Pool() {
        detail::OnResetStatics([this] { Stop(); }, detail::ResetStage::Threads);
    }

    void Add(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        waiting_.push_back({++jobCount_, std::move(work)});
        // The time counts from here, so waiting in the queue uses up patience too.
        outstanding_.emplace(jobCount_, MachineClock::now());
        // Adds a worker only when there are more outstanding jobs than workers: with 2 workers, a
        // third unfinished job starts another, but a single job does not. Beyond 32, jobs queue.
        if (workers_.size() < std::min(outstanding_.size(), kMaxWorkers)) workers_.emplace_back([this] { Work(); });
        jobAdded_.notify_one();
    }

    void WaitForJobsYoungerThan(MachineClock::duration patience) {
        std::unique_lock lock(mutex_);
        while (!outstanding_.empty()) {
            // The highest number is the youngest job, and it sets the deadline. With 2 s of
            // patience and jobs added at 0 s and 1.5 s, the wait may last until 3.5 s; if the
            // younger ends at 1.7 s, the next round falls back to 2 s.
            const auto deadline = outstanding_.rbegin()->second + patience;
            if (MachineClock::now() >= deadline) return;
            jobEnded_.wait_until(lock, deadline);
        }
    }

    bool IsStopping() const { return stopping_; }

private:
    struct Job {
        std::uint64_t number;
        std::function<void()> work;
    };

    void Work() {
        while (std::optional<Job> job = NextJob()) {
            currentJob = job->number;
            Guard("a worker job", job->work);
            // Destroys what the job captured before the job counts as ended, and outside the lock,
            // as those destructors may run arbitrary code.
            job.reset();

            std::lock_guard lock(mutex_);
            outstanding_.erase(currentJob);
            jobEnded_.notify_all();
        }
    }

    std::optional<Job> NextJob() {
        std::unique_lock lock(mutex_);
        jobAdded_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Tested before the queue, so stopping wins over jobs that still wait.
        if (stopping_) return std::nullopt;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        return job;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock, or a worker between its test and its sleep could miss the
            // notification. The joins come after the lock is released, because a finishing worker
            // needs it to strike off its job.
            stopping_ = true;
        }
        jobAdded_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::condition_variable jobEnded_;
    std::atomic<bool> stopping_ = false;
    std::uint64_t jobCount_ = 0;
    std::deque<Job> waiting_;
    std::map<std::uint64_t, MachineClock::time_point> outstanding_;  // Waiting or running, and since when.
    std::vector<std::thread> workers_;
};

Static<Pool> pool;
Static<std::optional<MachineClock::duration>> lockstepPatience;

}  // namespace

void ThreadPool::Post(std::function<void()> job) {
    pool->Add(std::move(job));
}

bool ThreadPool::IsWorker() {
    return currentJob != 0;
}

bool ThreadPool::IsStopping() {
    return pool->IsStopping();
}

void ThreadPool::EnableLockstep(RealDuration patience) {
    *lockstepPatience = std::chrono::duration_cast<MachineClock::duration>(patience);
}

bool ThreadPool::IsLockstep() {
    return lockstepPatience->has_value();
}

std::uint64_t detail::CurrentPoolJob() {
    return currentJob;
}

void detail::KeepPoolInStep() {
    if (ThreadPool::IsLockstep()) pool->WaitForJobsYoungerThan(**lockstepPatience);
}

}  // namespace engine
