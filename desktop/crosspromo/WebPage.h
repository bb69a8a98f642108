#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonValue.h"

namespace desktop {

// What the viewer understands of a creative's page; docs/crosspromo.md lists it. No text is an error, and no script
// runs.
struct WebPage {
    enum class Kind { Heading, Text, Picture, Video, Link, Game };

    // One piece of the page, from the top down.
    struct Block {
        Kind kind = Kind::Text;
        std::string text;
        std::string file;  // of a picture or a video

        // Of a game
        std::string appId;
        std::string icon;
        std::vector<std::string> clickLinks;
        std::vector<std::string> impressionLinks;
        bool isInstalled = false;
    };

    static constexpr std::size_t kMostBlocks = 32;
    static constexpr std::size_t kLongestText = 300;

    // The replacements map texts of the page to what stands for them. Only files that they name become media.
    static WebPage Parse(std::string html, const engine::JsonValue& replacements);

    std::string background;  // "#RRGGBB", or empty
    std::vector<Block> blocks;
};

}  // namespace desktop
