#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// One bit a layer.
using LayerMask = std::int32_t;
inline constexpr LayerMask kAllLayers = -1;

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (static_cast<std::uint32_t>(mask) >> layer & 1) != 0;
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Looks along its node's +z and fills the whole canvas. It brings its own sunlight, which turns with it.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    // The topmost live camera whose node is tagged "MainCamera", or else the topmost live one; empty if none.
    static Ref<Camera> Main();
    // The live ones, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    // Canvas positions are in canvas units, and z is the distance in front of the camera.
    Vec3 WorldToCanvas(Vec3 point) const;
    Vec3 CanvasToWorld(Vec3 point) const;
    Ray RayThrough(Vec2 canvasPoint) const;
    // How many canvas units one world unit covers at that distance.
    float CanvasScaleAt(float distance) const;

    Mat4 View() const;
    Mat4 Projection() const;

    // The lens.
    float fieldOfView = 60;  // from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float nearClip = 0.1f;
    float farClip = 100;

    // What it draws. Cameras draw by rising depth, and one that clears hides those below it.
    LayerMask layers = kAllLayers;
    int depth = 0;
    bool clears = true;
    Color background = Color::Hex(0x0B1030);
    Ref<Material> sky;

    // The light, in the camera's own space.
    Vec3 towardsSun{0.55f, 0.55f, -0.63f};
    Color sunlight{0.66f, 0.64f, 0.57f};
    Color ambient{0.50f, 0.52f, 0.62f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
