#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

// Values as they are written in scene and asset files. Everything here throws std::invalid_argument on bad text.
namespace engine {

// Reads with the type's registered reader or else the built-in one: scalars, enumerations by name, vectors, rotations
// (as Euler angles), colours, rectangles, and optionals, lists and maps of these.
void ReadText(const Value& into, std::string_view text);
template <class T>
T ReadText(std::string_view text) {
    T value{};
    ReadText(Value::Of(value), text);
    return value;
}

// As ReadText, but `readItem` reads what optionals, lists and maps hold.
void ReadText(const Value& into, std::string_view text,
              const std::function<void(const Value&, std::string_view)>& readItem);

// Pieces for registered readers.
// Numbers parted by blanks or commas.
std::vector<float> ParseNumbers(std::string_view text);
// "#RGB", "#RRGGBB", "#RRGGBBAA", three or four numbers from 0 to 1, "white", "black" or "clear".
Color ParseColor(std::string_view text);
// The trimmed items of a list, parted by semicolons if it has any, and otherwise by commas.
std::vector<std::string_view> SplitItems(std::string_view text);

}  // namespace engine
