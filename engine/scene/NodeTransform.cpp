/*
 * Stores a node's placement relative to its parent and derives the world matrix from it on demand.
 * A setter that changes a value marks the node and what lies below it stale, and the next
 * WorldMatrix call recomputes it. Setters in world space convert their argument through the parent
 * and end in the local ones.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    // mat3_cast in WorldMatrix gives a pure rotation for unit quaternions only.
    rotation = glm::normalize(rotation);
    if (std::exchange(rotation_, rotation) != rotation) Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) Invalidate();
}

void Node::SetOrigin(Vec3 origin) {
    if (std::exchange(origin_, origin) != origin) Invalidate();
}

// Below a stale node everything is stale already, so a node that moves unseen costs nothing.
void Node::Invalidate() {
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->Invalidate();
    for (const auto& component : components_) component->OnTransformChanged();
}

const Mat4& Node::WorldMatrix() const {
    if (worldStale_) {
        const glm::mat3 axes = glm::mat3_cast(rotation_);
        const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                         Vec4(origin_ + position_, 1));
        // Refreshing the parent first keeps a clean node from standing under a stale one, which
        // the early return in Invalidate relies on.
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldStale_ = false;
    }
    return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Mat4& world = WorldMatrix();
    // A node scaled to nothing has no inverse; every point is then at its centre.
    if (glm::determinant(world) == 0) return Vec3(0);
    return glm::inverse(world) * Vec4(worldPoint, 1);
}

void Node::SetPosition(Vec3 position) {
    // WorldMatrix adds the origin back: without a parent, x = 5 with an origin of 2 is stored as
    // 3.
    SetLocalPosition((parent_ ? parent_->ToLocal(position) : position) - origin_);
}

Quat Node::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Node::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    // With turn on the left, the axis counts in world space and not in the node's own.
    SetRotation(turn * Rotation());
}

}  // namespace engine
