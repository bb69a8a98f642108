/*
 * Reads a key from its written name by trying, in order, a single visible character, a table of
 * names and the function keys f1 to f12. Whatever matches none of them gives nullopt.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

std::optional<Key> ParseKey(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"backspace", Key::Backspace}, {"tab", Key::Tab},           {"enter", Key::Enter},
        {"return", Key::Enter},        {"escape", Key::Escape},     {"esc", Key::Escape},
        {"back", Key::Escape},         {"space", Key::Space},       {"delete", Key::Delete},
        {"left", Key::Left},           {"right", Key::Right},       {"up", Key::Up},
        {"down", Key::Down},           {"home", Key::Home},         {"end", Key::End},
        {"pageup", Key::PageUp},       {"pagedown", Key::PageDown}, {"shift", Key::Shift},
        {"ctrl", Key::Control},        {"control", Key::Control},   {"alt", Key::Alt}};

    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The character's code is the key itself: "A" gives 'a', which is 97. A blank is not visible
    // and must be written "space".
    if (lower.size() == 1 && std::isgraph(static_cast<unsigned char>(lower[0]))) return KeyOf(lower[0]);
    for (const auto& [known, key] : kNames) {
        if (lower == known) return key;
    }
    for (int number = 1; number <= 12; ++number) {
        // Counts on F1 to F12 being consecutive: "f5" is F1 plus 4.
        if (lower == "f" + std::to_string(number)) return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
    }
    return std::nullopt;
}

}  // namespace engine
