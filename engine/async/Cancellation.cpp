/*
 * Builds cancellation on std::stop_source. A source and its tokens share one state, a registration
 * is a stop_callback kept alive by a shared pointer, and a linked source registers with each
 * parent token to pass the stop on.
 */
#include "engine/async/Cancellation.h"

#include <stop_token>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Guard.h"

namespace engine {

struct detail::CancellationState {
    std::stop_source source;
    std::vector<CancellationRegistration> links;
};

bool CancellationToken::IsCancelled() const {
    return state_ && state_->source.stop_requested();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A default token has nothing to listen to, so the callback is dropped and never runs.
    if (!state_) return nullptr;
    // Holding the state keeps a linked source listening to its parents.
    auto guarded = [state = state_, callback = std::move(callback)] {
        auto running = callback;  // The callback may drop its own registration.
        Guard("a cancellation callback", running);
    };
    return std::make_shared<std::stop_callback<decltype(guarded)>>(state_->source.get_token(), std::move(guarded));
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    for (const CancellationToken& token : tokens) {
        // Captures only the stop_source: the state itself would own its link, and the link the
        // state, so neither would be freed.
        linked.state_->links.push_back(token.Register([source = linked.state_->source] { source.request_stop(); }));
    }
    return linked;
}

void CancellationSource::Cancel() const {
    auto source = state_->source;  // A callback may replace this very object.
    source.request_stop();
}

void CancellationSource::CancelAfter(RealDuration delay) const {
    // Cancelling earlier does not remove the timer; its later request then has no effect.
    MainThread::PostAfter(delay, [source = state_->source] { source.request_stop(); });
}

}  // namespace engine
