#pragma once

#include "engine/tween/Tween.h"
#include "game/mars/MarsStage.h"
#include "game/mars/buildings/ColonyBuilding.h"
#include "game/mars/buildings/MarsAtmosphereElement2.h"
#include "game/state/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

// The second Mars stage: a colony, whose buildings the camera visits while they rise.
class GameManagerMars2
    : public Singleton<GameManagerMars2, MarsStage<MarsElement2, MarsPreservationElement2, MarsAtmosphereElement2>> {
public:
    static void Describe(engine::TypeBuilder<GameManagerMars2>& type);
    GameManagerMars2() : Singleton(World::Mars2) {}

    void ActivateUI(bool IsActivate) override;
    void SufferDisaster() override;

    // Closes in on the first child of a building's stage, unless a close-up is showing already.
    void ZoomInFlag(const engine::Ref<engine::Node>& flagTra);
    void ZoomOutFlag();
    bool isZoomIn = false;  // cleared to let the next purchase aim again

    engine::Ref<engine::Camera> t_PlanetCamera;  // set in the scene; its parent is the pivot

private:
    void OnStart() override;

    engine::Ref<engine::Node> Pivot() const;
    void MoveCamera(engine::Vec3 pivotAngles, float height, float fieldOfView);
    void CancelCameraTweens() const;
    void SetFieldOfView(float value) const;
    void HoldView(bool held);

    engine::Tween moveTween_, rotateTween_, fovTween_;
    bool holdsView_ = false;
};

}  // namespace game
