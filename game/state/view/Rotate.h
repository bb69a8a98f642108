#pragma once

#include "engine/core/Math.h"
#include "engine/core/Static.h"
#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// Sits on the camera: turns its pivot slowly around the planet, and jumps to fixed close-ups.
class Rotate : public Singleton<Rotate> {
public:
    static void Describe(engine::TypeBuilder<Rotate>& type);

    // In degrees a second. At 0 the view stands still, extra speed or not, and so it does at first on a weak device.
    static engine::Saved<float> speed();
    static inline engine::Static<float> ExtraSpeed;

    // Goes to that close-up, or back out if any close-up is showing.
    void ToggleZoom(int index);
    // Back to the whole planet, also behind a panel. The world switch calls it before the camera leaves.
    void ZoomOut();
    static inline engine::Static<bool> IsZoomedIn;
    // Set for a close-up of the second Earth; zooming out by any means clears it.
    static inline engine::Static<bool> IsTemporaryRotationOff;
    // Raised when ToggleZoom leaves a close-up, so that the second Earth can take its flags down.
    static inline engine::Static<engine::Delegate<>> ZoomedOut;

    engine::Ref<engine::Node> CamParent;

private:
    void OnUpdate() override;
    void PlaceCamera(engine::Vec2 position, float fieldOfView);
};

// Whether a full-screen panel is open, behind which the planet neither turns nor takes input.
bool IsPlanetCovered();

}  // namespace game
