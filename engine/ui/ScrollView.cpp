/*
 * Scrolls a content node within its parent. No position is stored: the offset is measured from the
 * two rectangles each time, and SetOffset moves the node by the difference. A drag sets the offset
 * directly while OnLateUpdate tracks its speed; after release, Coast spends that speed and pulls
 * back what lies past an end. The wheel only sets a speed. Sizes must be laid out before they are
 * measured, hence the layout flushes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates are per second: after 1 / rate seconds about a third is left.
constexpr float kFriction = 3.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kSpeedTracking = 25;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kLongestPull = 160;
constexpr float kDistancePerNotch = 110;

// The share that is left after this time. Two half steps multiply to the same share as one whole
// step, so the motion does not hang on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

Ref<Node> ScrollView::Content() const {
    if (content) return content;
    if (auto named = GetNode()->FindDescendant("Content")) return named;
    return GetNode()->Child(0);
}

// Zero when the leading edges meet. Content whose top is at 130, in a view whose top is at 100,
// has an offset of 30.
float ScrollView::Offset() const {
    const Ref<Node> moving = Content();
    const Rect view = RectTransform::LocalRectOf(*moving->Parent());
    const Rect rect = RectTransform::LocalRectOf(*moving);
    const Vec2 at = moving->Origin() + moving->LocalPosition();
    return horizontal ? view.min.x - (at.x + rect.min.x) : at.y + rect.max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
    const float step = offset - Offset();
    if (step == 0) return;
    Content()->SetLocalPosition(Content()->LocalPosition() + (horizontal ? -kRight : kUp) * step);
    onScroll();
}

float ScrollView::Range() const {
    const Ref<Node> moving = Content();
    const Vec2 excess =
        RectTransform::LocalRectOf(*moving).Size() - RectTransform::LocalRectOf(*moving->Parent()).Size();
    return std::max(0.f, horizontal ? excess.x : excess.y);
}

float ScrollView::Overshoot() const {
    const float offset = Offset();
    const float overshoot = offset - std::clamp(offset, 0.f, Range());
    return std::abs(overshoot) < kRestingDistance ? 0 : overshoot;
}

float ScrollView::Progress() const {
    Layout::Flush();
    return InverseLerp(0, Range(), Offset());
}

void ScrollView::SetProgress(float progress) {
    if (GetNode()->ActiveInHierarchy()) {
        Layout::Flush();
    } else {
        Layout::ForceRebuild(GetNode());
    }
    velocity_ = 0;
    SetOffset(Clamp01(progress) * Range());
}

float ScrollView::PositionOf(const Ref<Node>& item) const {
    Layout::Flush();
    const Ref<Node> view = Content()->Parent();
    // Not by way of the canvas, where a view that is scaled to nothing has no places.
    Vec2 centre = RectTransform::LocalRectOf(*item).Center();
    // Sums the places up to the view, so the item must be a descendant of it: the walk ends
    // nowhere else.
    for (Ref<Node> node = item; node != view; node = node->Parent())
        centre += Vec2(node->Origin() + node->LocalPosition());
    const float progress =
        InverseLerp(0, Range(), Offset() + Along(RectTransform::LocalRectOf(*view).Center() - centre));
    return horizontal ? progress : 1 - progress;
}

// Accepts directions within 60 degrees of the scrolling axis, and refuses a second drag during the
// first.
bool ScrollView::WantsDrag(Vec2 direction) const {
    return interactable && !dragging_ && std::abs(Along(direction)) >= glm::length(direction) / 2;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
    pulledTo_ = lastOffset_ = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    pulledTo_ += Along(event.delta);
    const float within = std::clamp(pulledTo_, 0.f, Range());
    const float past = pulledTo_ - within;
    // Past an end the content follows at half the pull at first, then ever less, and stays short
    // of kLongestPull: a pull of 320 past the end shows as 80.
    SetOffset(within + past * kLongestPull / (std::abs(past) + 2 * kLongestPull));
}

void ScrollView::OnWheel(float notches) {
    // Friction turns this speed into that distance, and the end of the content limits it.
    const float offset = Offset();
    // What is left of the present glide counts too, so quick notches add up. From rest, a notch of
    // -1 gives a speed of 385, if the range has room.
    const float goal = offset + velocity_ / kFriction - notches * kDistancePerNotch;
    velocity_ = (std::clamp(goal, 0.f, Range()) - offset) * kFriction;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging_) {
        const float offset = Offset();
        // Blends the newest speed into the old one, which keeps about 66% at 60 frames per second.
        // Holding still before letting go thus fades the fling.
        velocity_ =
            Lerp((offset - std::exchange(lastOffset_, offset)) / seconds, velocity_, Decay(kSpeedTracking, seconds));
    } else if (IsMoving()) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    Layout::Flush();
    const float overshoot = Overshoot();
    const float friction = overshoot == 0 ? kFriction : kFrictionPastEnd;
    const float glide = velocity_ * (1 - Decay(friction, seconds)) / friction;
    velocity_ *= Decay(friction, seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;

    SetOffset(Offset() + glide - overshoot * (1 - Decay(kSpringRate, seconds)));
    // Overshoot() counts less than kRestingDistance as none, so the remainder is closed here: -0.2
    // becomes exactly 0.
    if (Overshoot() == 0) SetOffset(std::clamp(Offset(), 0.f, Range()));
}

}  // namespace engine
