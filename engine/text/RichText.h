#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

// A stretch of text that is all in one style.
struct TextSpan {
    std::string text;
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

// Splits a text at its tags. A tag that is not closed lasts to the end.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace engine
