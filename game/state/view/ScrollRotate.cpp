/*
 * Turns touches into camera movement while no full-screen panel covers the planet. OnUpdate picks
 * the gesture from the number of fingers and the tutorial step: one finger goes to Drag, which
 * rotates the pivot named by Rotate, and two go to Pinch, which sets the field of view, the
 * camera's height and the fading of the cards. The step is kept in TutorialProgress and moves on
 * here, from dragging to pinching to learnt. Flags shared with Rotate tell Pinch whether a
 * close-up has to be left or ended.
 */
#include "game/state/view/ScrollRotate.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/elements/earth/AtmosphereElement.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/offline/OfflineManagerLogic.h"
#include "game/state/view/Rotate.h"

namespace game {

using engine::Input;

namespace {

// The values of TutorialProgress::PinchNZoom.
enum Lesson { kLearningToDrag = 1, kLearningToPinch, kLearnt };

constexpr float kSensitivity = 20;
// Times the frame's seconds, this is the share of the remaining height covered in that frame: a
// fifth in 0.02 s.
constexpr float kLiftRate = 10;
constexpr PerWorld<const char*> kPinchEvents{
    {"world_1:tutorial:step_3", "world_3:tutorial:step_3", "world_2:tutorial:step_3", "world_3:tutorial:step_3"}};

// The infinity object goes away in either case, so passing false leaves neither hint showing.
void ShowPinchHint(bool shown) {
    const auto ui = UIManager::Instance();
    ui->infinityObj->SetActive(false);
    ui->pinchnzoomObj->SetActive(shown);
}

}  // namespace

void ScrollRotate::Describe(engine::TypeBuilder<ScrollRotate>& type) {
    type.Field("camera", &ScrollRotate::camera)
        .Field("TouchableArea", &ScrollRotate::TouchableArea)
        .Field("zoomDefaultVal", &ScrollRotate::zoomDefaultVal)
        .Field("zoomInOutVal", &ScrollRotate::zoomInOutVal)
        .Field("moveCamVal", &ScrollRotate::moveCamVal)
        .Field("camFirstPos", &ScrollRotate::camFirstPos)
        .Field("tmpImgList", &ScrollRotate::tmpImgList)
        .Field("blackColor", &ScrollRotate::blackColor);
}

void ScrollRotate::ChangeImgColor() {
    const auto earth = GameManager::Instance();
    if (!earth || ActiveWorld() != World::Earth) return;
    const auto fade = [&](const engine::Ref<engine::Image>& image) {
        if (image) image->color = blackColor.WithAlpha(1 - magnitudeVal);
    };
    const auto fadeCards = [&](const auto& elements) {
        for (const auto& element : elements) fade(element->bgImg);
    };
    std::ranges::for_each(tmpImgList, fade);
    fadeCards(earth->Elements);
    fadeCards(earth->PreservationElements);
    fadeCards(earth->AtmosphereElements);
}

void ScrollRotate::OnStart() {
    sensitivity = kSensitivity;
    FollowWorld();
}

void ScrollRotate::OnUpdate() {
    if (IsPlanetCovered()) return;
    const int lesson = TutorialProgress::Get().PinchNZoom;
    // y counts from the bottom, so at the default 0.45 a finger must be in the upper 55 percent.
    // This is tested anew in each frame, and a drag that slides below the limit stops turning the
    // planet.
    const bool isOneFinger =
        Input::TouchCount() == 1 && Input::PointerPosition().y > TouchableArea * engine::Screen::kHeight;
    const bool isReleased = isOneFinger && Input::PointerUp();
    if (isReleased && lesson == kLearningToDrag) CompleteDragStep();

    // While the pinch is being taught, one finger does nothing.
    IsTouched = isOneFinger && !isReleased && Input::PointerHeld() && (lesson == kLearningToDrag || lesson >= kLearnt);
    if (*IsTouched) {
        if (lesson == kLearningToDrag) ShowPinchHint(false);
        Drag(Input::GetTouch(0));
    } else if (Input::TouchCount() == 2 && lesson >= kLearningToPinch) {
        if (lesson == kLearningToPinch) CompletePinchStep();
        Pinch(Input::GetTouch(0), Input::GetTouch(1));
    }
    FollowWorld();
}

// On the second Mars stage the height that was set last stays in use.
void ScrollRotate::FollowWorld() {
    if (ActiveWorld() != World::Mars2) camFirstPos.y = InfoOf(ActiveWorld()).cameraHeight;
}

void ScrollRotate::Drag(const engine::Touch& touch) {
    if (touch.phase != engine::TouchPhase::Moved) return;
    // At a sensitivity of 20, 50 units of drag turn the planet by 10 degrees.
    const engine::Vec2 degrees = touch.delta * sensitivity / 100.f;
    const engine::Ref<engine::Node> pivot = GetNode()->Get<Rotate>()->CamParent;
    pivot->Rotate({0, degrees.x, 0});
    pivot->Rotate({-degrees.y, 0, 0});
    (*ViewMoved)();
}

void ScrollRotate::Pinch(const engine::Touch& first, const engine::Touch& second) {
    (*ViewMoved)();
    const float delta = engine::Time::Delta();
    const engine::Vec2 gap = first.position - second.position;
    // Taking back each finger's movement gives the gap of the frame before, so spread is positive
    // when the fingers part.
    const float spread = glm::length(gap) - glm::length(gap - first.delta + second.delta);
    // A close-up frames its place by more than the field of view, so a pinch there would only skew it. Pinching in
    // leaves it as the zoom-out control does; spreading does nothing.
    if (*Rotate::IsZoomedIn) {
        if (spread < 0) GetNode()->Get<Rotate>()->ZoomOut();
        return;
    }
    // Read back from the camera, so that a field of view changed elsewhere is the starting point:
    // 45 gives 0.5 with the defaults. A spread of 100 units in a frame of 0.02 s then adds 0.1.
    magnitudeVal = engine::Clamp01((zoomDefaultVal - camera->fieldOfView) / zoomInOutVal);
    magnitudeVal = engine::Clamp01(magnitudeVal + spread * delta / sensitivity);
    camera->fieldOfView = zoomDefaultVal - magnitudeVal * zoomInOutVal;

    engine::Vec3 position = camera->GetNode()->LocalPosition();
    // The height eases towards its target only in frames with a pinch, and the clamp keeps a long
    // frame from overshooting.
    position.y =
        engine::Lerp(position.y, camFirstPos.y - magnitudeVal * moveCamVal, engine::Clamp01(kLiftRate * delta));
    camera->GetNode()->SetLocalPosition(position);

    ChangeImgColor();
    if (*Rotate::IsTemporaryRotationOff && camera->fieldOfView >= zoomDefaultVal) EndCloseUp();
}

void ScrollRotate::EndCloseUp() {
    Rotate::IsTemporaryRotationOff = false;
    IsTouched = false;
    DataManager::Instance()->IsMovingToPlanet = false;
}

void ScrollRotate::CompleteDragStep() {
    TutorialProgress::Get().PinchNZoom = kLearningToPinch;
    ShowPinchHint(true);
    UIManager::Instance()->ResetTapAndHold2();
}

void ScrollRotate::CompletePinchStep() {
    // Stored before FirstPinch is raised, so that its listeners already find the lesson learnt.
    TutorialProgress::Get().PinchNZoom = kLearnt;
    (*FirstPinch)();
    ShowPinchHint(false);
    UIManager::Instance()->ResetTapAndHold2();
    TutorialProgress::kPinch.Set(StepState::Showing);
    if (const auto offers = OfflineManagerLogic::Instance()) offers->RefreshHUDButton(ActiveWorld() == World::Earth);
    AnalyticsManager::Instance()->LogBasicGAEvent(kPinchEvents[ActiveWorld()]);
}

}  // namespace game
