#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"

namespace Velmora::Privacy {

// The one question that a platform is answering at a time.
template <class Answer>
class PendingRequest {
public:
    using Reply = std::function<void(const Answer&)>;

    bool IsPending() const { return task_.IsRunning(); }
    const engine::Task<Answer>& Current() const { return task_; }

    // Calls `ask` with the function that takes the answer. If it throws, the request fails and is no longer pending.
    engine::Task<Answer> Start(const std::function<void(Reply)>& ask) {
        const engine::CompletionSource<Answer> completion;
        task_ = completion.GetTask();
        try {
            ask([completion](const Answer& answer) { completion.SetResult(answer); });
        } catch (...) {
            completion.SetError(std::current_exception());
        }
        return completion.GetTask();
    }

private:
    engine::Task<Answer> task_;
};

}  // namespace Velmora::Privacy
