#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineRun;
}

// What a Routine can wait for. However short, a wait ends no earlier than the next frame.
struct Wait {
    double gameSeconds = 0;
    double realSeconds = 0;
    std::function<bool()> until;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {.gameSeconds = seconds};
}
inline Wait RealSeconds(float seconds) {
    return {.realSeconds = seconds};
}
inline Wait Until(std::function<bool()> condition) {
    return {.until = std::move(condition)};
}

// A routine that has been started. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> run_;
};

// A procedure that spans frames. It does nothing until Component::StartRoutine starts it or another routine awaits
// it. Take its parameters by value: it outlives the call.
//
//     Routine Blink() {
//         co_await Seconds(0.5f);       // or NextFrame(), RealSeconds(), Until(), a RoutineHandle
//         co_await FadeOut();           // another Routine, run in place
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct detail::RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    struct RunInner {
        Routine inner;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };
    struct ReturnToOuter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToOuter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(RoutineHandle other);
    RunInner await_transform(Routine inner) { return {std::move(inner)}; }

    detail::RoutineRun* run = nullptr;
    Frame outer;
    std::exception_ptr error;
};

}  // namespace engine
