/*
 * Turns the first touch into swipe and long-press events, and lets swipes open and close the
 * elements panel. In each frame with a touch, DetectSwipe starts the shared currentSwipeAction
 * afresh or brings it up to date, then decides from its distances and duration whether to call
 * onSwipe or onLongPress. InputController subscribes to onSwipe when it starts, and acts on the
 * direction and the current screen.
 */
#include "game/state/view/SwipeManager.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/hud/UIManager.h"

namespace game {

using engine::TouchPhase;
using enum SwipeDirection;

std::string SwipeAction::ToString() const {
    // Indexed by the enum's value, so the names must keep its order.
    constexpr std::array kNames = {"None", "Up", "UpRight", "Right", "DownRight", "Down", "DownLeft", "Left", "UpLeft"};
    const auto text = [](engine::Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); };
    return fmt::format("[SwipeAction: {}, From {}, To {}, Delta {}, Time {:.2f}s]",
                       kNames.at(static_cast<int>(direction)), text(startPosition), text(endPosition),
                       text(rawDirection), duration);
}

void SwipeManager::Describe(engine::TypeBuilder<SwipeManager>& type) {
    type.Field("minSwipeLength", &SwipeManager::minSwipeLength)
        .Field("longPressDuration", &SwipeManager::longPressDuration);
}

SwipeDirection SwipeManager::GetSwipeDirection(engine::Vec2 v) {
    constexpr std::array kRightHalf = {Up, UpRight, Right, DownRight, Down};
    constexpr std::array kLeftHalf = {Up, UpLeft, Left, DownLeft, Down};
    if (glm::length(v) <= 0.00001f) return Up;
    if (v.x == 0 && v.y < 0) return None;
    // The angle from straight up, to either side. Half a sector is added so that each 45-degree
    // sector is centred on its direction: (100, 20) gives 78.7, then 101.2 / 45, which is index 2,
    // Right.
    const float fromUp = glm::degrees(std::atan2(std::abs(v.x), v.y));
    return (v.x > 0 ? kRightHalf : kLeftHalf).at(static_cast<int>((fromUp + 22.5f) / 45));
}

void SwipeManager::DetectSwipe() {
    const std::vector<engine::Touch> touches = InputHelper::GetTouches();
    // A cancelled touch ends without an event.
    if (touches.empty() || touches[0].phase == TouchPhase::Canceled) return;
    if (touches[0].phase == TouchPhase::Began) return ResetCurrentSwipeAction(touches[0]);

    UpdateCurrentSwipeAction(touches[0]);
    SwipeAction& action = currentSwipeAction;
    if (touches[0].phase == TouchPhase::Ended) {
        // The distance is from start to end. At the default of 100, a finger that goes 150 out and
        // comes back to 30 is no swipe, and by its longestDistance no long press either.
        if (action.distance >= minSwipeLength && !action.longPress) return onSwipe(action);
        action.direction = None;
    } else if (!action.longPress && action.duration > longPressDuration && action.longestDistance < minSwipeLength) {
        action.direction = None;
        // Keeps the rest of this touch from reporting a second long press or a swipe.
        action.longPress = true;
        onLongPress(action);
    }
}

void SwipeManager::ResetCurrentSwipeAction(const engine::Touch& touch) {
    SwipeAction& action = currentSwipeAction;
    action.duration = action.distance = action.longestDistance = 0;
    action.longPress = false;
    action.startPosition = action.endPosition = touch.position;
    action.startTime = action.endTime = static_cast<float>(engine::Time::Now());
}

void SwipeManager::UpdateCurrentSwipeAction(const engine::Touch& touch) {
    SwipeAction& action = currentSwipeAction;
    action.endPosition = touch.position;
    action.endTime = static_cast<float>(engine::Time::Now());
    action.duration = action.endTime - action.startTime;
    action.rawDirection = currentSwipe = action.endPosition - action.startPosition;
    action.direction = GetSwipeDirection(action.rawDirection);
    action.distance = glm::length(action.rawDirection);
    action.longestDistance = std::max(action.longestDistance, action.distance);
}

// OnStart uses the SwipeManager on the same node without a check.
void InputController::Describe(engine::TypeBuilder<InputController>& type) {
    type.Requires<SwipeManager>();
}

// A slant counts one way only: UpLeft opens and DownRight closes, but DownLeft and UpRight do
// nothing.
void InputController::HandleSwipe(SwipeAction action) {
    const auto ui = UIManager::Instance();
    const SwipeDirection way = action.direction;
    if (ui->CurrentScreen == Screens::Game && (way == Left || way == UpLeft)) {
        ui->OpenElementsScreen();
    } else if (ui->CurrentScreen == Screens::Elements && (way == Right || way == DownRight)) {
        ui->CloseElementsScreen();
    }
}

void InputController::OnStart() {
    GetNode()->Get<SwipeManager>()->onSwipe.Add(this, &InputController::HandleSwipe);
}

}  // namespace game
