#pragma once

#include <string>
#include <variant>

namespace engine {

// What is stored under one key; std::monostate when nothing is.
using PrefValue = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
