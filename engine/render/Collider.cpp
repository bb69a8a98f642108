/*
 * Finds where rays enter boxes and spheres. Raycast goes through the live colliders, DistanceAlong
 * carries the ray into the node's space, and the shape's own Entry solves it there. The distance
 * needs no conversion back, because the local direction keeps the length that the transform gave
 * it.
 */
#include "engine/render/Collider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LiveSet.h"
#include "engine/scene/Node.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center);
}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const Mat4& world = GetNode()->WorldMatrix();
    // A node scaled to zero along an axis has no inverse, so it cannot be hit.
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    // With a node at the origin scaled by 2, a ray from z = -10 along +z becomes one from -5 with
    // speed 0.5. It enters a box of size 1 at (-0.5 + 5) / 0.5 = 9, which is also the world
    // distance to the face at -1.
    const std::optional<float> entry =
        Entry({Vec3(toLocal * Vec4(ray.origin, 1)) - center, toLocal * Vec4(ray.direction, 0)});
    return entry && *entry >= 0 ? entry : std::nullopt;
}

void Collider::OnEnable() {
    LiveSet<Collider>::Add(this);
}

void Collider::OnDisable() {
    LiveSet<Collider>::Remove(this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::Entry(const Ray& local) const {
    float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
    // Each axis narrows the stretch of the ray that lies between its two faces. The box is hit if
    // some of it is left after all three.
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2, from = local.origin[axis], speed = local.direction[axis];
        // Parallel to these faces, the ray is between them everywhere or nowhere, and there is no
        // speed to divide by.
        if (speed == 0) {
            if (std::abs(from) > half) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (-std::copysign(half, speed) - from) / speed);
        leave = std::min(leave, (std::copysign(half, speed) - from) / speed);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::optional<float> SphereCollider::Entry(const Ray& local) const {
    const float speedSquared = glm::dot(local.direction, local.direction);
    const float nearest = -glm::dot(local.origin, local.direction) / speedSquared;
    const Vec3 miss = local.At(nearest);
    const float inside = radius * radius - glm::dot(miss, miss);
    // Steps back from the closest point by half the chord, divided by the speed to stay in the
    // ray's own measure.
    return inside >= 0 ? std::optional(nearest - std::sqrt(inside / speedSquared)) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RayHit> nearest;
    for (const Ref<Collider>& collider : LiveSet<Collider>::All()) {
        if (!HasLayer(layers, collider->GetNode()->Layer())) continue;
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (!distance || *distance > maxDistance) continue;
        // From here on a collider has to be at least as near. Of two at the same distance, the one
        // enabled later wins.
        maxDistance = *distance;
        nearest = RayHit{collider, collider->GetNode(), ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace engine
