/*
 * Builds the movement, scale and rotation tweens of a node on top of Tween's general starting
 * calls. Plain vector changes go through Change, which picks a property by its Channel and the
 * axes to write by a mask. Rotations to a target go through Turn, which takes the shorter way and
 * copes with Euler angles that read back differently from how they were written. Paths, shakes and
 * RotateBy supply steps of their own.
 */
#include <cmath>
#include <stdexcept>

#include "engine/tween/Tween.h"

namespace engine {
namespace {

// One of a node's vector properties.
struct Channel {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};
constexpr Channel kPosition{&Node::Position, &Node::SetPosition};
constexpr Channel kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel kEuler{&Node::Euler, &Node::SetEuler};
constexpr Channel kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};

constexpr glm::bvec3 kX{true, false, false};
constexpr glm::bvec3 kY{false, true, false};
constexpr glm::bvec3 kZ{false, false, true};
constexpr glm::bvec3 kXY{true, true, false};
constexpr glm::bvec3 kAll{true};

// The other axes keep their current values, so tweens of different axes can run together.
Tween Change(const Ref<Node>& node, Channel channel, Vec3 to, glm::bvec3 axes, float seconds) {
    const auto get = [=] { return (*node.*channel.get)(); };
    // Halfway through moving x to 5 from (1, 2, 3), `value` is (3, 3.5, 4), but the mask takes
    // only its x and the node gets (3, 2, 3).
    const auto set = [=](Vec3 value) { (*node.*channel.set)(glm::mix(get(), value, axes)); };
    return Tween::To(node, get, set, to, seconds);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    // glm::mod rounds down, so the result runs from -180 up to but not including 180. From 350 to
    // 10 gives -160, then 200, then a turn of 20.
    return glm::mod(to - from + 180.f, 360.f) - 180.f;
}

// Every rotation has two sets of Euler angles, and reading one back switches sets as x passes 90 degrees.
Vec3 EulerNearest(Vec3 angles, Vec3 reference) {
    // If (100, 0, 0) was written and (80, 180, 180) is read back, the twin is (100, 360, 360),
    // which is no turn away from the reference and is chosen. The result can differ from the
    // reference by whole turns.
    const Vec3 twin{180 - angles.x, angles.y + 180, angles.z + 180};
    return glm::length(ShortestTurn(reference, twin)) < glm::length(ShortestTurn(reference, angles)) ? twin : angles;
}

Vec3 PointOnBezier(std::vector<Vec3> points, float t) {
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t index = 0; index + 1 < points.size(); ++index) {
            points[index] = Lerp(points[index], points[index + 1], t);
        }
    }
    return points.front();
}

// Looks random, from -1 to 1 on each axis, and leaves the game's random numbers alone.
Vec3 Jitter(float seconds) {
    // Half the sum of two sines stays within -1 to 1, and the same time gives the same offset.
    return (glm::sin(seconds * Vec3(61, 73, 53)) + glm::sin(seconds * Vec3(103, -89, 113))) * 0.5f;
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
    return Change(node, kPosition, to, kAll, seconds);
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    return Change(node, kPosition, Vec3(to), kX, seconds);
}

Tween Tween::MoveY(Ref<Node> node, float to, float seconds) {
    return Change(node, kPosition, Vec3(to), kY, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return Change(node, kLocalPosition, to, kAll, seconds);
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds) {
    // The mask leaves z alone, so the 0 is never written.
    return Change(node, kLocalPosition, Vec3(to, 0), kXY, seconds);
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds) {
    return Change(node, kLocalPosition, Vec3(to), kX, seconds);
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds) {
    return Change(node, kLocalPosition, Vec3(to), kY, seconds);
}

Tween Tween::MoveLocalZ(Ref<Node> node, float to, float seconds) {
    return Change(node, kLocalPosition, Vec3(to), kZ, seconds);
}

Tween Tween::MoveAlong(Ref<Node> node, std::vector<Vec3> path, float seconds) {
    // Checked in the starting call, since PointOnBezier needs a point to return.
    if (path.empty()) throw std::invalid_argument("A path needs at least one point.");
    return Value(node, 0, 1, seconds,
                 [node, path = std::move(path)](float t) { node->SetPosition(PointOnBezier(path, t)); });
}

Tween Tween::Shake(Ref<Node> node, Vec3 strength, float seconds) {
    // Only the change of the offset is applied, so shakes can overlap each other.
    return Value(node, 0, 1, seconds, [=, applied = Vec3(0)](float t) mutable {
        // The last factor reaches zero at t = 1, so the final step just takes back what was still
        // applied.
        const Vec3 offset = strength * Jitter(t * seconds) * (1 - t);
        node->SetLocalPosition(node->LocalPosition() - applied + offset);
        applied = offset;
    });
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
    return Change(node, kScale, to, kAll, seconds);
}

Tween Tween::Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Tween::Rotate(Ref<Node> node, Vec3 to, float seconds) {
    return Turn(node, false, to, kAll, seconds);
}

Tween Tween::RotateLocal(Ref<Node> node, Vec3 to, float seconds) {
    return Turn(node, true, to, kAll, seconds);
}

Tween Tween::RotateLocalX(Ref<Node> node, float to, float seconds) {
    return Turn(node, true, Vec3(to), kX, seconds);
}

Tween Tween::RotateLocalY(Ref<Node> node, float to, float seconds) {
    return Turn(node, true, Vec3(to), kY, seconds);
}

Tween Tween::RotateLocalZ(Ref<Node> node, float to, float seconds) {
    return Turn(node, true, Vec3(to), kZ, seconds);
}

Tween Tween::RotateBy(Ref<Node> node, Vec3 degrees, float seconds) {
    return Start(node, seconds, [=]() -> Step {
        // The angle is scaled before it becomes a rotation, so a turn of 720 degrees passes
        // through both whole turns instead of collapsing to none.
        return [=, from = node->LocalRotation()](float t) { node->SetLocalRotation(from * FromEuler(degrees * t)); };
    });
}

Tween Tween::Turn(Ref<Node> node, bool local, Vec3 to, glm::bvec3 axes, float seconds) {
    const Channel channel = local ? kLocalEuler : kEuler;
    // Not built on Change, which would blend the angles directly and turn 350 to 10 the long way
    // round.
    return Start(node, seconds, [=]() -> Step {
        const Vec3 from = (*node.*channel.get)();
        return [=, turn = ShortestTurn(from, to), written = from](float t) mutable {
            // The turned axes are computed from the start, ending at 370 for a turn from 350 to
            // 10. The others are read back, in whichever set lies nearest to the last write;
            // otherwise y and z could jump by 180 as x passes 90.
            written = glm::mix(EulerNearest((*node.*channel.get)(), written), from + turn * t, axes);
            (*node.*channel.set)(written);
        };
    });
}

}  // namespace engine
