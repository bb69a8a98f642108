#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/state/Singleton.h"

namespace game {

// Flies the camera to a place on the second Earth. It sits on the arm between the rig and the camera, which is at
// rest outside such a close-up. Rotate::ZoomOut, from its control or a pinch inwards, is the way back out.
class GlobeZoom : public Singleton<GlobeZoom> {
public:
    enum class Rig { Levels, KeepsItsLean };

    static void Describe(engine::TypeBuilder<GlobeZoom>& type);

    // The turn about the vertical, in degrees, that brings a camera round to face the place.
    static float TurnTowards(engine::Vec3 camera, engine::Vec3 place);
    void ZoomTo(engine::Vec3 place, float tilt, Rig rig);

    engine::Ref<engine::Node> zoomOutControl;  // shown during any close-up, in any world
    float lift = 0;                            // how far above the middle of the screen the place ends up
    float nearness = 1e9f;                     // how far from the camera it ends up, at most

private:
    void OnUpdate() override;
    void CancelFlight();
    engine::Vec3 FramingShift(engine::Vec3 place, engine::Vec3 rigAngles, engine::Vec3 armAngles) const;

    std::vector<engine::Tween> flight_;
};

}  // namespace game
