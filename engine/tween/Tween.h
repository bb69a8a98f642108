#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace detail {
struct TweenState;
}

// What a tween belongs to: it dies with its target and can be cancelled through it. Made from a Ref or from `this`.
class TweenTarget {
public:
    template <std::derived_from<Object> T>
    TweenTarget(T* object) : TweenTarget(Ref<T>(object)) {}
    template <std::derived_from<Object> T>
    TweenTarget(const Ref<T>& target) : object(target) {
        if constexpr (std::derived_from<T, Component>) {
            if (target) node = target->GetNode();
        }
    }

    Ref<const Object> object;
    Ref<const Object> node;  // Of a component.
};

// A change over time, and the handle that shapes or cancels it.
//
//     Tween::Scale(badge, 1.2f, 0.3f).Ease(Easing::OutBack).PingPong();
//     fade_ = Tween::Fade(label, 0, 0.5f).Delay(1).OnComplete(this, &Toast::Hide);
//
// A tween is linear and runs on game time unless told otherwise. Nothing happens inside the starting call; it starts
// from whatever value it finds once its delay is over. Hiding the target does not stop it. Dropping the handle does
// not either, and the handle of a tween that has ended does nothing.
class Tween {
public:
    Tween() = default;

    // Values.
    static Tween Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween DelayedCall(TweenTarget owner, float seconds, std::function<void()> call);
    // Anything that can be read, written and blended: float, vectors, colours.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(TweenTarget owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Start(std::move(owner), seconds, [=]() -> Step {
            return [set, from = T(get()), to](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    // Position. The local position of an interface node is its anchored position.
    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveAnchored(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalZ(Ref<Node> node, float to, float seconds);
    // Along a Bezier curve in world space: from the first point to the last, drawn towards those in between.
    static Tween MoveAlong(Ref<Node> node, std::vector<Vec3> path, float seconds);
    // Jolts the local position by up to `strength` on each axis, dying down, and leaves it where it was.
    static Tween Shake(Ref<Node> node, Vec3 strength, float seconds);

    // Scale and rotation. Angles are Euler degrees, and each turns the shorter way round.
    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds);
    static Tween Rotate(Ref<Node> node, Vec3 to, float seconds);
    static Tween RotateLocal(Ref<Node> node, Vec3 to, float seconds);
    static Tween RotateLocalX(Ref<Node> node, float to, float seconds);
    static Tween RotateLocalY(Ref<Node> node, float to, float seconds);
    static Tween RotateLocalZ(Ref<Node> node, float to, float seconds);
    // Turns by exactly this much, also by several whole turns.
    static Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds);

    // The interface. These ask only for the members they use, so any component that has them will do.
    template <class T>
    static Tween Tint(Ref<T> target, Color to, float seconds) {
        return To(target, [=] { return target->color; }, [=](Color color) { target->color = color; }, to, seconds);
    }
    // The alpha of an image, a label or a whole group.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds) {
        const auto alpha = [target]() -> float& {
            if constexpr (requires { target->alpha; }) {
                return target->alpha;
            } else {
                return target->color.a;
            }
        };
        return To(target, alpha, [=](float value) { alpha() = value; }, to, seconds);
    }
    // To a vertical position: 1 is the top.
    template <class T>
    static Tween Scroll(Ref<T> view, float to, float seconds) {
        const auto set = [=](float position) { view->SetVerticalPosition(position); };
        return To(view, [=] { return view->VerticalPosition(); }, set, to, seconds);
    }

    // Shaping, straight after the start.
    Tween Ease(Easing easing) const;
    Tween Delay(float seconds) const;
    Tween RealTime() const;
    static constexpr int kForever = -1;
    // Plays that many passes in all, each from the start.
    Tween Loop(int passes = kForever) const;
    // Plays that many passes in all, every second one backwards: 2 is there and back.
    Tween PingPong(int passes = kForever) const;
    // Runs after the last pass; not when the tween is cancelled or dies with its target.
    Tween OnComplete(std::function<void()> callback) const;
    // For a callback that uses an object which the target may outlive: a method of it, or any function.
    template <std::derived_from<Object> Owner, class Callback>
    Tween OnComplete(Owner* owner, Callback callback) const {
        return OnComplete([owner = Ref(owner), callback]() mutable {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Callback>) {
                std::invoke(callback, *owner);
            } else {
                callback();
            }
        });
    }

    // Stopping. A cancelled tween leaves its value as it is. The tweens of a node include those of its components.
    bool IsRunning() const;
    void Cancel() const;
    static bool IsRunningOn(const TweenTarget& target);
    static void CancelAll(const TweenTarget& target);

    // Advances every tween. The engine calls it once a frame.
    static void UpdateAll();

private:
    using Step = std::function<void(float progress)>;
    static Tween Turn(Ref<Node> node, bool local, Vec3 to, glm::bvec3 axes, float seconds);
    // `begin` runs when the delay is over, reads the starting value and gives the step.
    static Tween Start(TweenTarget target, float seconds, std::function<Step()> begin);

    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
