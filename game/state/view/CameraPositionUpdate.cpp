/*
 * Places the camera at its rest position on start and shifts the sky's texture on every update.
 * SetZoomOut moves the camera there with a short tween, guarded by a flag in the preferences.
 */
#include "game/state/view/CameraPositionUpdate.h"

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Prefs;

void CameraPositionUpdate::Describe(engine::TypeBuilder<CameraPositionUpdate>& type) {
    using Self = CameraPositionUpdate;
    type.Field("defaultPosition", &Self::defaultPosition)
        .Field("skyMat", &Self::skyMat)
        .Field("offSetSpeed", &Self::offSetSpeed)
        .Method("SetZoomOut", &Self::SetZoomOut);
}

void CameraPositionUpdate::SetZoomOut() {
    constexpr float kSeconds = 0.3f;
    // The flag is kept in the preferences and OnStart does not clear it, so the glide does not
    // come back in a later session.
    if (Prefs::GetInt(zoom_key) == 1) return;
    Prefs::SetInt(zoom_key, 1);
    engine::Tween::MoveLocal(GetNode(), defaultPosition, kSeconds);
}

void CameraPositionUpdate::OnStart() {
    zoomPosition = defaultPosition;
    if (!Prefs::HasKey(zoom_key)) Prefs::SetInt(zoom_key, 0);
    GetNode()->SetLocalPosition(defaultPosition);
}

void CameraPositionUpdate::OnUpdate() {
    // Scaled by the frame's time to keep the pace even: at speed 2, a frame of 0.02 seconds shifts
    // the sky by 0.04.
    skyMat->textureOffset.x -= offSetSpeed * engine::Time::Delta();
}

}  // namespace game
