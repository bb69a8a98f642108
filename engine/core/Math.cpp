/*
 * Converts between quaternions, Euler angles in degrees and look directions. FromEuler composes
 * AngleAxis turns, ToEuler reads the angles back from the rotation matrix, and a zero axis or
 * direction gives no rotation.
 */
#include "engine/core/Math.h"

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : kNoRotation;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[2].x, m[2].z);
    // cosX is never negative, so x stays within -90..90 until wrap turns -90 into 270.
    Vec3 angles{std::atan2(-m[2].y, cosX), 0, 0};
    if (cosX > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, y and z turn about one axis: give it all to y.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = glm::degrees(radians);
        // A tiny negative left by rounding becomes 0 rather than almost 360.
        return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) == 0) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With up parallel to forward the cross product vanishes, so another axis replaces up.
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
