/*
 * Moves the shared camera between an overview of the second Mars stage and a close-up of one
 * building, and hands the stage's elements to a disaster. Zooming in and out both go through
 * MoveCamera, which tweens height, pivot rotation and field of view side by side. HoldView sets
 * the static flags of Rotate and ScrollRotate for as long as a close-up lasts, and ActivateUI
 * gives them back when the player leaves during one.
 */
#include "game/mars/GameManagerMars2.h"

#include "engine/render/Camera.h"
#include "game/state/DisasterManager.h"
#include "game/state/view/Rotate.h"
#include "game/state/view/ScrollRotate.h"

namespace game {

using namespace engine;

namespace {

constexpr float kZoomSeconds = 1;
constexpr float kCloseUpFieldOfView = 20;
constexpr float kOverviewFieldOfView = 55;
// Faces the building, from a little below, which lifts it clear of the sheet.
constexpr Vec3 kCloseUpTurn{-15, 180, 0};

}  // namespace

void GameManagerMars2::Describe(TypeBuilder<GameManagerMars2>& type) {
    type.Base<MarsStage>().Field("t_PlanetCamera", &GameManagerMars2::t_PlanetCamera);
}

void GameManagerMars2::OnStart() {
    // Clears the flag but keeps the hold on the view, so the next ZoomInFlag aims afresh from
    // wherever the camera is.
    ScrollRotate::ViewMoved->Add(this, [this] { isZoomIn = false; });
}

void GameManagerMars2::SufferDisaster() {
    const auto unitsInStage = [](const ColonyBuilding& building) { return building.NumberOfClicks().Get(); };
    DisasterManager::TakeTenth(Elements, unitsInStage);
    DisasterManager::TakeTenth(PreservationElements, unitsInStage);
    DisasterManager::TakeTenth(AtmosphereElements);
}

// All worlds share the camera, so a close-up must not follow the player into another.
void GameManagerMars2::ActivateUI(bool IsActivate) {
    MarsStage::ActivateUI(IsActivate);
    if (IsActivate || !holdsView_) return;
    isZoomIn = false;
    // Comes before the reset, or a running tween could overwrite the field of view on its next
    // step.
    CancelCameraTweens();
    SetFieldOfView(ScrollRotate::Instance()->zoomDefaultVal);
    HoldView(false);
}

void GameManagerMars2::ZoomInFlag(const Ref<Node>& flagTra) {
    if (std::exchange(isZoomIn, true)) return;
    HoldView(true);
    const Vec3 outwards = flagTra->Child(0)->Position() - Pivot()->Position();
    // Normalizing a zero vector would give NaN angles, so a stage that sits on the pivot itself
    // gets no rotation.
    const Quat facing = glm::length(outwards) > 1e-5f ? LookRotation(glm::normalize(outwards)) : kNoRotation;
    MoveCamera(ToEuler(facing * FromEuler(kCloseUpTurn)), InfoOf(GetWorld()).closeUpHeight, kCloseUpFieldOfView);
}

void GameManagerMars2::ZoomOutFlag() {
    isZoomIn = false;
    MoveCamera(Vec3(0), InfoOf(GetWorld()).cameraHeight, kOverviewFieldOfView);
    // Attached to the tween that MoveCamera has just stored, so the hold ends with the turn back
    // and not at its start.
    rotateTween_.OnComplete(this, [this] { HoldView(false); });
}

Ref<Node> GameManagerMars2::Pivot() const {
    return t_PlanetCamera->GetNode()->Get<Rotate>()->CamParent;
}

void GameManagerMars2::MoveCamera(Vec3 pivotAngles, float height, float fieldOfView) {
    CancelCameraTweens();
    moveTween_ = Tween::MoveLocalY(t_PlanetCamera->GetNode(), height, kZoomSeconds);
    rotateTween_ = Tween::Rotate(Pivot(), pivotAngles, kZoomSeconds);
    // Starts from the present value, so a zoom that interrupts another carries on without a jump.
    fovTween_ = Tween::Value(this, t_PlanetCamera->fieldOfView, fieldOfView, kZoomSeconds,
                             [this](float value) { SetFieldOfView(value); });
}

void GameManagerMars2::CancelCameraTweens() const {
    for (const Tween& tween : {moveTween_, rotateTween_, fovTween_}) tween.Cancel();
}

void GameManagerMars2::SetFieldOfView(float value) const {
    t_PlanetCamera->fieldOfView = value;
}

void GameManagerMars2::HoldView(bool held) {
    holdsView_ = held;
    Rotate::IsTemporaryRotationOff = held;
    Rotate::IsZoomedIn = held;
    ScrollRotate::IsTouched = held;
}

}  // namespace game
