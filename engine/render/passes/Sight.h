#pragma once

#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"

namespace engine {

// What one camera can see in this frame: inside its frustum, and not behind an Occluder.
class Sight {
public:
    explicit Sight(const Camera& camera);

    bool Sees(const Sphere& sphere) const { return Frames(sphere) && !IsOccluded(sphere); }
    bool Frames(const Sphere& sphere) const;  // inside the frustum, whether occluded or not
    bool IsOccluded(const Sphere& sphere) const;
    // A rectangle around it on the canvas, which runs from 0 to 1 here.
    Rect Outline(const Sphere& sphere) const;

private:
    // The cone that an occluder hides, beyond the plane of its outline.
    struct Shadow {
        Vec3 axis;
        float sine, cosine, start;
    };

    Vec3 eye_;
    Mat4 view_;
    Vec2 lens_;
    bool isOrthographic_;
    std::array<Vec4, 6> planes_;
    std::vector<Shadow> shadows_;
};

}  // namespace engine
