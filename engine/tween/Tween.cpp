/*
 * Keeps the tweens in one shared list and advances them once a frame. Starting one adds a state to
 * the list and returns a weak handle, whose shaping calls write into that state and do nothing
 * once it is gone. Each update waits out the delay, makes the step once, then feeds it eased
 * progress until the passes are used up. Cancelling only marks a state as ended; UpdateAll removes
 * it after its loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {

struct detail::TweenState {
    using Step = std::function<void(float)>;

    TweenTarget target;
    std::function<Step()> begin;
    double duration = 0;

    Easing easing = Easing::Linear;
    double delay = 0;
    int passes = 1;
    bool pingPong = false;
    bool realTime = false;
    std::function<void()> onComplete;

    std::int64_t startFrame = Time::Frame();
    double elapsed = 0;
    // Empty until the delay is over, which is how Advance knows that `begin` has yet to run.
    Step step;
    bool ended = false;

    bool IsRunning() const { return !ended && target.object; }
    // A node matches its own tweens and those of its components; a component matches just its own.
    // An empty owner matches nothing, or it would equal the empty `node` of other targets.
    bool BelongsTo(const TweenTarget& owner) const {
        return owner.object && (target.object == owner.object || target.node == owner.object);
    }

    void Advance() {
        // The time of the frame in which it was started had already passed by then.
        if (startFrame != Time::Frame()) elapsed += realTime ? Time::RealDelta() : Time::Delta();
        if (!Time::Reached(elapsed, delay)) return;
        // Kept for all passes, so each loop starts again from the value read here.
        if (!step) step = begin();

        const double playing = std::max(0.0, elapsed - delay);
        if (passes != Tween::kForever && Time::Reached(playing, duration * passes)) return Complete();
        // Keeps a length of zero out of the division below.
        if (duration <= 0) return step(1);
        // With a duration of 2 and 5 seconds played, this is pass 2 at t = 0.5.
        const double pass = std::floor(playing / duration);
        Show(static_cast<std::int64_t>(pass), static_cast<float>(playing / duration - pass));
    }

    void Show(std::int64_t pass, float t) const { step(Ease(easing, pingPong && pass % 2 == 1 ? 1 - t : t)); }

    void Complete() {
        // A frame seldom lands exactly on the end, so it is shown here. For two ping-pong passes
        // the last is pass 1, which is odd, so it ends on the starting value.
        Show(passes - 1, 1);
        if (!IsRunning()) return;  // The last step cancelled it.
        // Set before the callback, which therefore sees this tween as no longer running.
        ended = true;
        if (onComplete) onComplete();
    }
};

namespace {

Static<std::vector<std::shared_ptr<detail::TweenState>>> tweens;

}  // namespace

Tween Tween::Start(TweenTarget target, float seconds, std::function<Step()> begin) {
    if (!target.object) throw EmptyRefError("A tween needs a target that exists.");
    Tween tween;
    tween.state_ =
        tweens->emplace_back(new detail::TweenState{std::move(target), std::move(begin), std::max(0.f, seconds)});
    return tween;
}

Tween Tween::Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return To(std::move(owner), [from] { return from; }, std::move(apply), to, seconds);
}

Tween Tween::DelayedCall(TweenTarget owner, float seconds, std::function<void()> call) {
    return Value(std::move(owner), 0, 1, seconds, [](float) {}).OnComplete(std::move(call));
}

Tween Tween::Ease(Easing easing) const {
    if (auto state = state_.lock()) state->easing = easing;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (auto state = state_.lock()) state->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::RealTime() const {
    if (auto state = state_.lock()) state->realTime = true;
    return *this;
}

Tween Tween::Loop(int passes) const {
    // Any negative count means forever, and 0 still plays one pass.
    if (auto state = state_.lock()) state->passes = passes < 0 ? kForever : std::max(1, passes);
    return *this;
}

Tween Tween::PingPong(int passes) const {
    if (auto state = state_.lock()) state->pingPong = true;
    return Loop(passes);
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Cancel() const {
    if (auto state = state_.lock()) state->ended = true;
}

bool Tween::IsRunningOn(const TweenTarget& target) {
    return std::ranges::any_of(*tweens,
                               [&](const auto& tween) { return tween->IsRunning() && tween->BelongsTo(target); });
}

void Tween::CancelAll(const TweenTarget& target) {
    for (const auto& tween : *tweens) {
        // Marked, not erased, because a callback may call this while UpdateAll is walking the
        // list.
        if (tween->BelongsTo(target)) tween->ended = true;
    }
}

void Tween::UpdateAll() {
    // Tweens that a callback starts are appended, and wait for the next frame.
    const std::size_t count = tweens->size();
    for (std::size_t index = 0; index < count; ++index) {
        // Refers to the state on the heap, not to its slot, so it survives the vector growing when
        // a callback starts a tween.
        detail::TweenState& tween = *(*tweens)[index];
        if (tween.IsRunning() && !Guard("a tween", [&] { tween.Advance(); })) tween.ended = true;
    }
    std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
