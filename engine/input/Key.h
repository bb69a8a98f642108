#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys that the engine tells apart. Letters and digits are their lower-case ASCII codes: KeyOf('a'), KeyOf('3').
enum class Key {
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character);
}

// Reads "escape" (or "back"), "enter", "ctrl", "f1", "a", "3" and so on, in any case.
std::optional<Key> ParseKey(std::string_view name);

}  // namespace engine
