#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/async/TaskState.h"
#include "engine/core/Object.h"

namespace engine::detail {

template <class T>
concept SharesItself = requires(T& object) { object.weak_from_this().lock(); };

// A lambda's closure is still incomplete while its body is compiled, and so is refused.
template <class T>
concept Trackable = requires { sizeof(T); } && (std::derived_from<T, Object> || SharesItself<T>);

// Whether a coroutine parameter (the object of a method included) is safe to use after a wait.
template <class P>
constexpr bool kSurvivesSuspension =
    std::is_reference_v<P> ? Trackable<std::remove_cvref_t<P>> : !std::ranges::enable_borrowed_range<P>;

// The part of a task's promise that knows whether the coroutine may still be resumed.
class TaskFrame : public Object {
public:
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame() override;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state_->Fail(std::current_exception()); }

    void ResumeAfter(TaskState& awaited);

protected:
    explicit TaskFrame(std::shared_ptr<TaskState> state);
    void Attach(std::coroutine_handle<> handle);

    template <class Parameter, class T>
    void DependOn(T& argument) {
        if constexpr (std::is_reference_v<Parameter> && SharesItself<T>) {
            if (auto shared = argument.weak_from_this().lock()) keptAlive_.push_back(std::move(shared));
        }
        if constexpr (std::is_reference_v<Parameter> && std::derived_from<T, Object>) {
            watched_.push_back(argument.GetLifetime());
        }
    }

    std::shared_ptr<TaskState> state_;

private:
    void Resume();

    std::coroutine_handle<> handle_;
    std::uint64_t number_ = 0;
    std::vector<std::shared_ptr<const void>> keptAlive_;
    std::vector<Lifetime> watched_;
};

}  // namespace engine::detail
