#pragma once

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "game/state/Singleton.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

// Sits on the camera: one finger turns its pivot, and two zoom. The tutorial unlocks first the one, then the other.
class ScrollRotate : public Singleton<ScrollRotate> {
public:
    static void Describe(engine::TypeBuilder<ScrollRotate>& type);

    // True while a finger holds the view. Other features set it during their own camera moves.
    static inline engine::Static<bool> IsTouched;
    // Raised whenever the player drags or pinches, which ends a close-up of the second Mars stage.
    static inline engine::Static<engine::Delegate<>> ViewMoved;
    // Raised once, for the tutorial to show its next speech and free the buttons.
    static inline engine::Static<engine::Delegate<>> FirstPinch;

    // Fades Earth's cards as the planet grows behind them.
    void ChangeImgColor();

    engine::Ref<engine::Camera> camera;
    float TouchableArea = 0.45f;  // the share of the screen, from the bottom, in which a finger does nothing
    float sensitivity = 10;       // degrees for 100 units of drag, and the divisor of the pinch

    // The pinch
    float magnitudeVal = 0;  // from 0 to 1
    float zoomDefaultVal = 60;
    float zoomInOutVal = 30;  // by how much a full pinch narrows the field of view
    engine::Vec3 camFirstPos{0};
    float moveCamVal = 0;  // by how much a full pinch lowers the camera
    engine::List<engine::Ref<engine::Image>> tmpImgList;
    engine::Color blackColor;

private:
    void OnStart() override;
    void OnUpdate() override;

    void FollowWorld();
    void Drag(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void EndCloseUp();
    static void CompleteDragStep();
    static void CompletePinchStep();
};

}  // namespace game
