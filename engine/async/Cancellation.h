#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace engine {

// A span of real time. Any std::chrono duration converts to it: Delay(std::chrono::milliseconds(timeoutMs)).
using RealDuration = std::chrono::duration<double>;

// Thrown where a cancelled task is awaited. A task that lets it escape ends as cancelled, not as failed.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : runtime_error("The operation was cancelled.") {}
    using runtime_error::runtime_error;
};

namespace detail {
struct CancellationState;
}

// Keeps a cancellation callback subscribed for as long as it is held.
using CancellationRegistration = std::shared_ptr<void>;

// The listening side of a CancellationSource. A default token is never cancelled. Usable from any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;

    // The callback runs inside Cancel(), or inside this call if that has happened already.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Asks running work to stop. Copies share one state; assign a new source to start afresh.
class CancellationSource {
public:
    CancellationSource();
    // A source that is also cancelled with any of the given tokens.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancelled() const { return Token().IsCancelled(); }

    void Cancel() const;
    void CancelAfter(RealDuration delay) const;

    bool operator==(const CancellationSource&) const = default;

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
