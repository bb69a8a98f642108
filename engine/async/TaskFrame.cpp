/*
 * Keeps a register of live coroutines and decides at the end of each wait whether one goes on.
 * ResumeAfter hangs a listener on the awaited state, which posts a continuation once that settles;
 * the continuation calls Resume, which resumes the coroutine, or destroys it if a watched object
 * has expired. A destroyed frame leaves the register and cancels its task if that is still
 * running.
 */
#include "engine/async/TaskFrame.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/async/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace engine::detail {
namespace {

// Every coroutine that has not ended. Nothing else owns them, since a dropped task keeps running.
class LiveFrames {
public:
    std::uint64_t Add(std::coroutine_handle<> frame) {
        // The exchange lets just the first Add after a reset register the hook; DestroyAll clears
        // the flag again.
        if (!awaitsReset_.exchange(true)) OnResetStatics([this] { DestroyAll(); }, ResetStage::Coroutines);
        std::lock_guard lock(mutex_);
        frames_.emplace(++count_, frame);
        return count_;
    }

    void Remove(std::uint64_t number) {
        std::lock_guard lock(mutex_);
        frames_.erase(number);
    }

private:
    // Newest first. The lock is held only inside Latest, because destroying a frame runs
    // ~TaskFrame, whose Remove takes the same mutex. That Remove is also what moves the loop on.
    void DestroyAll() {
        while (auto frame = Latest()) frame.destroy();
        awaitsReset_ = false;
    }

    std::coroutine_handle<> Latest() {
        std::lock_guard lock(mutex_);
        return frames_.empty() ? nullptr : frames_.rbegin()->second;
    }

    std::atomic<bool> awaitsReset_ = false;
    std::mutex mutex_;
    std::uint64_t count_ = 0;
    std::map<std::uint64_t, std::coroutine_handle<>> frames_;
};
Static<LiveFrames> liveFrames;

}  // namespace

TaskFrame::TaskFrame(std::shared_ptr<TaskState> state) : state_(std::move(state)) {
    state_->ReportIfUnobserved();
}

TaskFrame::~TaskFrame() {
    liveFrames->Remove(number_);
    state_->Cancel();  // Matters only for a frame that is dropped at a wait.
}

void TaskFrame::Attach(std::coroutine_handle<> handle) {
    handle_ = handle;
    number_ = liveFrames->Add(handle);
}

void TaskFrame::ResumeAfter(TaskState& awaited) {
    // The frame may be gone by the time the continuation runs, hence the Ref and its test.
    awaited.WhenSettled([frame = Ref(this)] {
        PostContinuation([frame] {
            if (frame) frame->Resume();
        });
    });
}

void TaskFrame::Resume() {
    if (std::ranges::any_of(watched_, &Lifetime::expired)) {
        // This frame is part of the coroutine's promise and dies here too, so no member may be
        // touched afterwards.
        handle_.destroy();
    } else {
        handle_.resume();
    }
}

}  // namespace engine::detail
