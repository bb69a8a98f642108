/*
 * Drains SDL's event queue and turns its events into calls on InputFeed and Engine. Dispatch
 * chooses a handler by event type, and positions are converted to canvas coordinates before they
 * are passed on. Mouse and touch go through the same Press, Move and Release calls and differ only
 * in their pointer id, which for a touch is kept in a map from one event to the next.
 */
#include "engine/os/WindowEvents.h"

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/Static.h"
#include "engine/input/InputFeed.h"
#include "engine/os/Window.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Short enough that a signal to quit is still answered promptly.
constexpr int kPausedSleepMilliseconds = 200;

// The system's finger ids are arbitrary 64-bit numbers; the engine's are small, and follow the mouse's.
struct Fingers {
    // An entry lasts from the finger's press to its release.
    std::map<SDL_FingerID, int> down;
    // Raised before each use, so the first touch gets kMouse + 1 and no later touch repeats an id.
    int last = InputFeed::kMouse;
};

Static<Fingers> fingers;

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
    }
    // This needs Key's function keys to be consecutive, as SDL's are: F3 is two past SDLK_F1 and
    // becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    // Codes up to Delete, 127, are plain characters and fit a char; anything beyond has no Key
    // here and is dropped by OnKey.
    if (code > 0 && code <= SDLK_DELETE) return KeyOf(static_cast<char>(code));
    return std::nullopt;
}

void OnKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyFor(event.keysym.sym);
    if (!key) return;
    if (event.state == SDL_RELEASED) return InputFeed::KeyUp(*key);
    // A held key repeats for editing text, but a held Escape must not close one screen after another.
    if (!event.repeat || *key == Key::Backspace || *key == Key::Delete) InputFeed::KeyDown(*key);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = Window::PointToCanvas({event.x, event.y});
    event.state == SDL_PRESSED ? InputFeed::Press(InputFeed::kMouse, position)
                               : InputFeed::Release(InputFeed::kMouse, position);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Only a touch screen reports positions that correspond to places in the window; a trackpad's
    // fingers are ignored.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 360 points
    // wide becomes 180 before the conversion.
    const Vec2 position = Window::PointToCanvas(Vec2(event.x, event.y) * Window::PointSize());
    if (event.type == SDL_FINGERDOWN)
        return InputFeed::Press(fingers->down[event.fingerId] = ++fingers->last, position);
    const auto finger = fingers->down.find(event.fingerId);
    // A finger whose press was not recorded has no id to move or release.
    if (finger == fingers->down.end()) return;
    if (event.type == SDL_FINGERMOTION) return InputFeed::Move(finger->second, position);
    InputFeed::Release(finger->second, position);
    // Erased last, because Release still reads the id through the iterator.
    fingers->down.erase(finger);
}

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Engine::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Engine::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocused(true);
        // Pointers and keys are cancelled first, since their releases may go to another window.
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::CancelAll(); return Engine::SetFocused(false);
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return InputFeed::Move(InputFeed::kMouse, Window::PointToCanvas({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    }
}

}  // namespace

void PumpWindowEvents() {
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, so the loop
    // below still dispatches it.
    if (Engine::IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedSleepMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

}  // namespace engine
