#include "game/world2/view/GlobeZoom.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kGlobeAxis{10, 0.01f};  // x and z
constexpr float kFlightSeconds = 1;
constexpr float kCloseFieldOfView = 20;

}  // namespace

void GlobeZoom::Describe(TypeBuilder<GlobeZoom>& type) {
    type.Field("zoomOutControl", &GlobeZoom::zoomOutControl)
        .Field("lift", &GlobeZoom::lift)
        .Field("nearness", &GlobeZoom::nearness);
}

float GlobeZoom::TurnTowards(Vec3 camera, Vec3 place) {
    const Vec2 from = kGlobeAxis - Vec2(camera.x, camera.z);
    const Vec2 to = kGlobeAxis - Vec2(place.x, place.z);
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    return from.y * to.x - from.x * to.y < 0 ? -angle : angle;
}

void GlobeZoom::ZoomTo(Vec3 place, float tilt, Rig rig) {
    const Ref<Node> arm = GetNode(), pivot = arm->Parent(), eye = arm->Child(0);
    const Ref<Camera> camera = eye->Get<Camera>();
    Rotate::IsTemporaryRotationOff = true;
    Rotate::IsZoomedIn = true;
    ScrollRotate::IsTouched = true;

    Vec3 rigAngles = pivot->Euler(), armAngles = arm->LocalEuler();
    rigAngles.y += TurnTowards(eye->Position(), place);
    armAngles.x = tilt;
    // Dragging may have rolled the rig, which then needs another turn once it is level than the camera does now.
    if (rig == Rig::Levels) {
        rigAngles = {0, TurnTowards({kGlobeAxis.x, 0, -1}, place), 0};
        armAngles.z = 0;
    }

    CancelFlight();
    flight_ = {
        Tween::Rotate(pivot, rigAngles, kFlightSeconds),
        Tween::RotateLocal(arm, armAngles, kFlightSeconds),
        Tween::MoveLocal(arm, FramingShift(place, rigAngles, armAngles), kFlightSeconds),
        Tween::MoveLocalY(eye, place.y, kFlightSeconds),
        Tween::Value(camera, camera->fieldOfView, kCloseFieldOfView, kFlightSeconds,
                     [camera](float value) { camera->fieldOfView = value; }),
    };
}

// The tilts alone would leave some places under the sheet, so the arm also slides until the place is in the clear.
// Then it comes nearer along the line of sight, which keeps the place where it is on the screen: from the usual
// distance the little countries of Europe would crowd their neighbours' flags.
Vec3 GlobeZoom::FramingShift(Vec3 place, Vec3 rigAngles, Vec3 armAngles) const {
    const Quat armRotation = FromEuler(armAngles);
    const Vec3 seen = glm::inverse(FromEuler(rigAngles) * armRotation) * (place - GetNode()->Parent()->Position());
    const Ref<Node> eye = GetNode()->Child(0);
    const Vec3 sight = eye->LocalRotation() * kForward;
    const float middle = place.y + (seen.z - eye->LocalPosition().z) * sight.y / sight.z;
    const Vec3 slide(seen.x, seen.y - middle - lift, 0);

    const Vec3 eyeThen(eye->LocalPosition().x, place.y, eye->LocalPosition().z);
    const Vec3 towards = seen - slide - eyeThen;
    const float distance = glm::length(towards);
    const Vec3 approach = distance > nearness ? towards * (1 - nearness / distance) : Vec3(0);
    return armRotation * (slide + approach);
}

void GlobeZoom::OnUpdate() {
    if (zoomOutControl) zoomOutControl->SetActive(*Rotate::IsZoomedIn);
    if (*Rotate::IsZoomedIn || flight_.empty()) return;
    CancelFlight();
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetLocalRotation(kNoRotation);
}

void GlobeZoom::CancelFlight() {
    for (const Tween& tween : flight_) tween.Cancel();
    flight_.clear();
}

}  // namespace game
