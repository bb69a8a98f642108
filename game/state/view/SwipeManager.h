#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

enum class SwipeDirection { None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// One touch, from its beginning to now. Positions are in canvas units and times are game time.
struct SwipeAction {
    std::string ToString() const;

    SwipeDirection direction = SwipeDirection::None;  // none for a long press or too short a way
    engine::Vec2 rawDirection{0}, startPosition{0}, endPosition{0};
    float startTime = 0, endTime = 0, duration = 0;
    bool longPress = false;
    float distance = 0, longestDistance = 0;
};

struct InputHelper {
    static std::vector<engine::Touch> GetTouches() { return engine::Input::Touches(); }
};

// Follows the first finger, and reports its swipes and long presses.
class SwipeManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SwipeManager>& type);

    static SwipeDirection GetSwipeDirection(engine::Vec2 v);

    engine::Delegate<SwipeAction> onSwipe, onLongPress;
    float minSwipeLength = 100;
    float longPressDuration = 0.5f;

    engine::Vec2 currentSwipe{0};
    SwipeAction currentSwipeAction;

private:
    void OnUpdate() override { DetectSwipe(); }
    void DetectSwipe();
    void ResetCurrentSwipeAction(const engine::Touch& touch);
    void UpdateCurrentSwipeAction(const engine::Touch& touch);
};

// Opens the elements panel on a swipe to the left, and closes it on one to the right.
class InputController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InputController>& type);

    void HandleSwipe(SwipeAction action);

private:
    void OnStart() override;
};

}  // namespace game
