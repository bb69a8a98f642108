#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// The screen as game code sees it, whatever the size of the window: canvas units, y upwards from the bottom left.
struct Screen {
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 1280;
    static constexpr Vec2 kSize{kWidth, kHeight};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame. It is listed from the frame it begins to the frame it ends, which are never the same.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    // Since the last frame.
    Vec2 delta{0, 0};
    // Made up from the wheel or a key chord. Such a touch presses no control and is never the pointer.
    bool simulated = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the player does during this frame. The mouse is one touch, the wheel is a two-finger pinch, and Control with a
// digit from 2 to 9 holds that many fingers down.
class Input {
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    // Throws when there is no such touch.
    static Touch GetTouch(int index) { return Touches().at(index); }

    // The pointer is the mouse or the first finger.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    // Where it is, or was last.
    static Vec2 PointerPosition();

    // Notches turned away from the player in this frame.
    static float Wheel();
    // The same, for whoever scrolls with it: the turn is used up and does not become a pinch.
    static float TakeWheel();

    // Down is also true when a held key repeats.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    static bool BackPressed() { return KeyDown(Key::Escape); }
    // UTF-8.
    static const std::string& TypedText();
};

}  // namespace engine
