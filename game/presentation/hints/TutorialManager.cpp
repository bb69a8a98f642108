/*
 * Places one pointing hand and one message panel. AnimateHand poses the hand by the message's
 * text, then lets a short delayed call show it at its target, trying again while the active Earth
 * loads. ActiveHand needs neither the wait nor the lookup and takes its angle from the caller.
 * Both leave tweens that belong to this object, which DisableHand cancels; the message panel is
 * closed separately.
 */
#include "game/presentation/hints/TutorialManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/WorldManager.h"

namespace game {

using namespace engine;

namespace {

enum class Caption { Hidden, Full, Small };

// The hand's pose follows the English wording of a message; any other text gets the plain pose.
struct Pose {
    std::string_view message;
    Caption caption;
    float angle;
    std::string_view key = {};  // of the message in the player's language
};
constexpr Pose kPoses[] = {
    {"Tap and Hold to create Pacific ocean", Caption::Small, 0, "tap_create_pacific_ocean"},
    {"Tap and Hold to create Water", Caption::Full, 0, "tap_create_water"},
    {"Keep adding elements to increase energy production", Caption::Full, 0},
    {"Tap here to generate Energy", Caption::Hidden, -35},
    {"Tap To Mission", Caption::Hidden, 30},
};
// Used when no row of kPoses matches, so its empty message is not compared with anything.
constexpr Pose kPlainPose{"", Caption::Hidden, TutorialManager::OriginalHandAngle};

// False without an active world and on Mars, so the hand does not wait there.
bool IsActiveEarthLoading() {
    const Ref<WorldManager> world = WorldManager::Active();
    return world && !IsMars(world->GetWorld()) && !world->IsGameManagerLoadComplete;
}

}  // namespace

void TutorialManager::Describe(TypeBuilder<TutorialManager>& type) {
    type.Field("g_HandObj", &TutorialManager::g_HandObj)
        .Field("g_HandTxtObj", &TutorialManager::g_HandTxtObj)
        .Field("g_MessgageParent", &TutorialManager::g_MessgageParent)
        .Field("t_Message", &TutorialManager::t_Message)
        .Method("DisableHand", &TutorialManager::DisableHand)
        .Method("DisableMessage", &TutorialManager::DisableMessage);
}

void TutorialManager::OnCreate() {
    TutorialProgress& progress = TutorialProgress::Get();
    // A key that exists keeps its value; only a missing one is written as 0.
    if (!progress.EarthEnergy.Exists()) progress.EarthEnergy = 0;
    if (!progress.CreateWater.Exists()) progress.CreateWater = 0;
}

void TutorialManager::AnimateHand(Ref<Node> position, const std::string& message, bool isZoomTutorial,
                                  bool IsDisableMessage, bool isRotateHand) {
    // The pose below changes before the hand has moved, so the hand stays hidden until the delayed
    // call takes it to the target.
    g_HandObj->SetActive(false);
    // Captures copies, because `message` is a reference whose string may be gone when the call
    // runs. While Earth loads, each call starts AnimateHand afresh, which hides the hand and waits
    // another 0.01 seconds.
    Tween::DelayedCall(this, 0.01f, [=, this] {
        if (IsActiveEarthLoading())
            return AnimateHand(position, message, isZoomTutorial, IsDisableMessage, isRotateHand);
        g_HandObj->SetActive(true);
        MoveHandTo(position);
    });
    PoseFor(message);
    IsZoomTutorial = isZoomTutorial;

    // An empty message leaves the panel as it is, so one that is already open stays open.
    if (message.empty()) return;
    t_Message->SetText(message);
    g_MessgageParent->SetActive(true);
    if (IsDisableMessage) Invoke(3, &TutorialManager::DisableMessage);
}

void TutorialManager::ActiveHand(Ref<Node> position, float tmpAngle) {
    g_HandTxtObj->SetActive(false);
    g_HandObj->SetActive(true);
    TurnHand(tmpAngle);
    MoveHandTo(position);
    // A control that has only just been shown may still be moved by its layout.
    Tween::Value(this, 0, 1, 0.1f, [this, position](float) { MoveHandTo(position); });
}

void TutorialManager::DisableHand() {
    // Also a hand that was asked for but has not yet appeared, so that it does not come back over what hid it.
    Tween::CancelAll(this);
    g_HandObj->SetActive(false);
    // Comes after the hand is hidden, so that a listener which points it again at once is not
    // undone.
    if (TutorialProgress::Get().IsAskedToKeepAdding()) WaterHintInterrupted();
}

void TutorialManager::DisableMessage() {
    g_MessgageParent->SetActive(false);
}

void TutorialManager::PoseFor(std::string_view message) {
    const Pose* found = std::ranges::find_if(kPoses, [message](const Pose& pose) {
        // A row with a key also matches the text that GetText gives for it now. The last three
        // rows have no key and match their English wording only.
        return pose.message == message || (!pose.key.empty() && GetText(pose.key) == message);
    });
    const Pose& pose = found != std::end(kPoses) ? *found : kPlainPose;
    g_HandTxtObj->SetActive(pose.caption != Caption::Hidden);
    if (pose.caption == Caption::Full) g_HandTxtObj->SetLocalScale(Vec3(1));
    if (pose.caption == Caption::Small) {
        g_HandTxtObj->SetLocalPosition({-110, -20, 0});
        g_HandTxtObj->SetLocalScale({0.75f, 0.75f, 1});
    }
    TurnHand(pose.angle);
}

// Sets the angle instead of adding to it, so repeated calls do not build up.
void TutorialManager::TurnHand(float angle) {
    g_HandObj->SetLocalEuler({0, 0, angle});
}

// A null target moves nothing, and the hand stays where it last was.
void TutorialManager::MoveHandTo(const Ref<Node>& target) {
    // The middle of the control, since its pivot may be a corner.
    if (target) g_HandObj->SetPosition({RectTransform::CanvasRectOf(*target).Center(), 0});
}

}  // namespace game
