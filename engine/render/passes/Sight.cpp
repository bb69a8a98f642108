/*
 * Tests bounding spheres against what one camera can see and finds where they fall on its canvas.
 * The constructor takes a snapshot: six inward-facing planes and, in perspective, a shadow cone
 * for occluders in view. The tests read just that, so a camera or occluder that moves later calls
 * for a new object.
 */
#include "engine/render/passes/Sight.h"

#include "engine/render/LiveSet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

Sight::Sight(const Camera& camera)
    : eye_(camera.GetNode()->Position()),
      view_(camera.View()),
      lens_(camera.Projection()[0].x, camera.Projection()[1].y),
      isOrthographic_(camera.orthographic) {
    const Mat4 rows = glm::transpose(camera.Projection() * view_);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes_[i] = plane / glm::length(Vec3(plane));
    }
    if (camera.orthographic) return;
    for (const Ref<Occluder>& occluder : LiveSet<Occluder>::All()) {
        const Sphere ball = occluder->InWorld();
        const float distance = glm::distance(ball.centre, eye_);
        // An eye inside the ball has no tangent cone. Sees consults the shadows gathered so far,
        // so an occluder hidden by an earlier one adds none.
        if (distance <= ball.radius || !HasLayer(camera.layers, occluder->GetNode()->Layer()) || !Sees(ball)) continue;
        const float sine = ball.radius / distance;
        const float cosine = std::sqrt(1 - sine * sine);
        // At distance 5 and radius 3, sine is 0.6, cosine 0.8 and start 3.2, where the tangents
        // touch the ball.
        shadows_.push_back({(ball.centre - eye_) / distance, sine, cosine, distance * cosine * cosine});
    }
}

bool Sight::Frames(const Sphere& sphere) const {
    for (const Vec4& plane : planes_) {
        if (glm::dot(Vec3(plane), sphere.centre) + plane.w < -sphere.radius) return false;
    }
    return true;
}

Rect Sight::Outline(const Sphere& sphere) const {
    const Vec3 centre = view_ * Vec4(sphere.centre, 1);
    Vec2 middle = centre, reach(sphere.radius);
    if (!isOrthographic_) {
        // The slopes of the tangents from the eye.
        const float clearance = centre.z * centre.z - sphere.radius * sphere.radius;
        // A sphere that reaches the eye's plane has no finite outline, so it gets the whole
        // canvas.
        if (centre.z <= 0 || clearance <= 0) return {Vec2(0), Vec2(1)};
        reach *= glm::sqrt(middle * middle + clearance) / clearance;
        middle *= centre.z / clearance;
    }
    return Rect::FromCenter((middle * lens_ + 1.f) / 2.f, reach * lens_);
}

bool Sight::IsOccluded(const Sphere& sphere) const {
    const Vec3 offset = sphere.centre - eye_;
    for (const Shadow& shadow : shadows_) {
        const float along = glm::dot(offset, shadow.axis);
        if (along - sphere.radius < shadow.start) continue;
        const float across = std::sqrt(std::max(0.f, glm::dot(offset, offset) - along * along));
        // The left side is the depth of the centre within the cone; beyond the radius, the whole
        // sphere is hidden.
        if (along * shadow.sine - across * shadow.cosine > sphere.radius) return true;
    }
    return false;
}

}  // namespace engine
