#pragma once

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "game/state/Singleton.h"

namespace engine {
class Material;
}

namespace game {

// Sits on the camera: holds its rest position, and scrolls the sky.
class CameraPositionUpdate : public Singleton<CameraPositionUpdate> {
public:
    static constexpr char zoom_key[] = "is_zoom";

    static void Describe(engine::TypeBuilder<CameraPositionUpdate>& type);

    // Glides back to the rest position, the first time only.
    void SetZoomOut();

    engine::Vec3 defaultPosition{0}, zoomPosition{0};
    engine::Ref<engine::Material> skyMat;
    float offSetSpeed = 2;  // widths of the sky a second

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
