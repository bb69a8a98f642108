#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// Where a window, or a program that plays the game, reports what the player does. Input shows it from the next frame.
class InputFeed {
public:
    static constexpr int kMouse = 0;

    // Positions are in canvas units. Moving the mouse while it is not pressed only places the pointer.
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger, Vec2 position);
    // Positive is away from the player: it zooms in or scrolls up.
    static void Wheel(float notches);

    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string_view utf8);

    // Cancels every touch and lets go of every key, as when the window loses focus.
    static void CancelAll();

    // Called by the engine at the start of each frame.
    static void BeginFrame();
};

}  // namespace engine
