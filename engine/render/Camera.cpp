/*
 * Converts points between world space and the canvas, builds the camera's matrices and lists the
 * live cameras in drawing order. WorldToCanvas, CanvasToWorld and RayThrough all rest on
 * CanvasScaleAt, while View and Projection state the same lens as matrices, so a change to one
 * side has to be made on the other too.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/os/Window.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LiveSet.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr Vec2 kHalfCanvas = Vec2(Window::kCanvasSize) / 2.f;
constexpr float kAspect = kHalfCanvas.x / kHalfCanvas.y;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("layers", &Camera::layers)
        .Field("depth", &Camera::depth)
        .Field("clears", &Camera::clears)
        .Field("background", &Camera::background)
        .Field("sky", &Camera::sky)
        .Field("towardsSun", &Camera::towardsSun)
        .Field("sunlight", &Camera::sunlight)
        .Field("ambient", &Camera::ambient);
}

Ref<Camera> Camera::Main() {
    // All sorts by rising depth, so the last camera met is the topmost, and a later tagged one
    // replaces an earlier one.
    Ref<Camera> topmost, tagged;
    for (const Ref<Camera>& camera : All()) {
        topmost = camera;
        if (camera->GetNode()->Tag() == "MainCamera") tagged = camera;
    }
    return tagged ? tagged : topmost;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = LiveSet<Camera>::All();
    // Stable, so that cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Vec3 Camera::WorldToCanvas(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse. The node's scale plays no part, here or
    // in View.
    const Vec3 seen = glm::conjugate(GetNode()->Rotation()) * (point - GetNode()->Position());
    return {kHalfCanvas + Vec2(seen) * CanvasScaleAt(seen.z), seen.z};
}

Vec3 Camera::CanvasToWorld(Vec3 point) const {
    return GetNode()->Position() +
           GetNode()->Rotation() * Vec3((Vec2(point) - kHalfCanvas) / CanvasScaleAt(point.z), point.z);
}

Ray Camera::RayThrough(Vec2 canvasPoint) const {
    // Two points one unit of depth apart give the direction for either lens: parallel rays when
    // orthographic, spreading ones otherwise.
    const Vec3 origin = CanvasToWorld({canvasPoint, nearClip});
    return {origin, glm::normalize(CanvasToWorld({canvasPoint, nearClip + 1}) - origin)};
}

float Camera::CanvasScaleAt(float distance) const {
    if (orthographic) return kHalfCanvas.y / orthographicSize;
    // Half the canvas over half the height in view: at 60 degrees and distance 10 that is 10 * tan
    // 30, about 5.77 world units. The minimum keeps the division finite at the camera itself. A
    // point behind is scaled as if it were in front, so only its negative z tells them apart.
    return kHalfCanvas.y / (std::max(std::abs(distance), 1e-6f) * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), kAspect, nearClip, farClip);
    const Vec2 half(orthographicSize * kAspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::OnEnable() {
    LiveSet<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveSet<Camera>::Remove(this);
}

}  // namespace engine
