#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the lists of early saves, which were wrapped in an object: {"array": ["a", "b"]}.
struct JsonHelper {
    JsonHelper() = delete;

    // Empty for a text that is not of that form.
    static std::vector<std::string> getJsonArray(std::string_view json);
};

}  // namespace game
