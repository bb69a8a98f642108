/*
 * Keeps the live flat renderers and works out the flat transform that puts one on a camera's
 * canvas. The node's x and y axes are each projected at the node's centre, so perspective shifts
 * and shears the whole thing but does not bend it.
 */
#include "engine/render/FlatRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LiveSet.h"
#include "engine/scene/Node.h"

namespace engine {

void FlatRenderer::Describe(TypeBuilder<FlatRenderer>& type) {
    type.Field("sortingOrder", &FlatRenderer::sortingOrder).Field("facesCamera", &FlatRenderer::facesCamera);
}

Mat4 FlatRenderer::ToCanvas(const Camera& camera) const {
    const Mat4& world = GetNode()->WorldMatrix();
    const Vec3 centre = camera.WorldToCanvas(world[3]);
    const auto onCanvas = [&](int axis) {
        const Vec3 side = world[axis];
        // Only the axis lengths count here, so the node's scale stays and its rotation is dropped.
        if (facesCamera) return Vec2(axis == 0, axis == 1) * glm::length(side) * camera.CanvasScaleAt(centre.z);
        // The projection's slope at the node, which is all that a small flat thing needs of perspective.
        const Vec3 seen = glm::conjugate(camera.GetNode()->Rotation()) * side;
        // The camera's own position projects to the middle of the canvas. An axis that recedes by
        // 1 at depth 10 is pulled back by a tenth of this offset.
        const Vec2 offCentre = Vec2(centre) - Vec2(camera.WorldToCanvas(camera.GetNode()->Position()));
        return Vec2(seen) * camera.CanvasScaleAt(centre.z) -
               (camera.orthographic ? Vec2(0) : offCentre * seen.z / centre.z);
    };
    return {Vec4(onCanvas(0), 0, 0), Vec4(onCanvas(1), 0, 0), Vec4(0, 0, 1, 0), Vec4(centre.x, centre.y, 0, 1)};
}

void FlatRenderer::OnEnable() {
    LiveSet<FlatRenderer>::Add(this);
}

void FlatRenderer::OnDisable() {
    LiveSet<FlatRenderer>::Remove(this);
}

}  // namespace engine
