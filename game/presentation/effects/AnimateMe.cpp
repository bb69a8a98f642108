/*
 * Plays an entry animation on a node whenever it is enabled. OnCreate records the resting position
 * and scale, OnEnable moves the node to its start pose and then animates at once or through a
 * timer, and OnDisable cancels both. The poses are computed from the recorded values, so repeated
 * showings don't drift.
 */
#include "game/presentation/effects/AnimateMe.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

using namespace engine;

namespace {

// Offsets are added to the resting position: with FromLeftPosition, a node that rests at x 50
// starts at x -350 and slides right.
Vec3 StartOffset(AnimationType type) {
    switch (type) {
        case AnimationType::FromLeftPosition: return {-400, 0, 0};
        case AnimationType::FromRightPosition: return {400, 0, 0};
        case AnimationType::FromTopPosition: return {0, 300, 0};
        case AnimationType::FromBottomPosition: return {0, -300, 0};
        default: return Vec3(0);
    }
}

}  // namespace

void AnimateMe::Describe(TypeBuilder<AnimateMe>& type) {
    type.Field("animationType", &AnimateMe::animationType)
        .Field("IsBounceEffect", &AnimateMe::IsBounceEffect)
        .Field("IsDelay", &AnimateMe::IsDelay)
        .Field("IsDelayOnTimeScale", &AnimateMe::IsDelayOnTimeScale)
        .Field("Delaytime", &AnimateMe::Delaytime)
        .Method("Animate", &AnimateMe::Animate)
        .Method("AnimateAAfterTimeDelay", &AnimateMe::AnimateAAfterTimeDelay);
}

void AnimateMe::OnCreate() {
    OriginalPos = GetNode()->LocalPosition();
    OriginalScale = GetNode()->LocalScale();
}

void AnimateMe::OnEnable() {
    // Done before any delay, so that the node waits in its start pose and doesn't flash in its
    // final place.
    GoToStart();
    if (!IsDelay && !IsDelayOnTimeScale) return Animate();
    timerWait = Tween::DelayedCall(this, Delaytime, [this] { AnimateAAfterTimeDelay(); });
    // With both delay flags set, IsDelayOnTimeScale wins and the timer stays in game time.
    if (!IsDelayOnTimeScale) timerWait.RealTime();
}

void AnimateMe::OnDisable() {
    timerWait.Cancel();
    entry_.Cancel();
    if (animationType == AnimationType::Scale) GoToStart();
    IsPlayed = false;
}

void AnimateMe::Animate() {
    if (!timerWait.IsRunning()) AnimateAAfterTimeDelay();
}

void AnimateMe::AnimateAAfterTimeDelay() {
    entry_.Cancel();
    if (animationType == AnimationType::Scale) {
        // Grows from whatever scale the node has now, while a slide goes back to its start first.
        // A second call on a fully grown node therefore shows no growth.
        entry_ = Tween::Scale(GetNode(), OriginalScale, IsBounceEffect ? 0.5f : 0.3f).RealTime();
        if (IsBounceEffect) entry_.Ease(Easing::OutBounce);
    } else if (animationType != AnimationType::None) {
        GoToStart();
        entry_ = Tween::MoveLocal(GetNode(), OriginalPos, 0.5f).RealTime();
    }
    IsPlayed = true;
}

void AnimateMe::GoToStart() {
    if (animationType == AnimationType::Scale) {
        GetNode()->SetLocalScale({0, 0, 1});
    } else if (animationType != AnimationType::None) {
        GetNode()->SetLocalPosition(OriginalPos + StartOffset(animationType));
    }
}

}  // namespace game
