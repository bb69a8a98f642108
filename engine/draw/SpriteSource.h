#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Where a sprite's pixels come from: something that can be rasterised at any size, or a live texture.
struct SpriteSource {
    // Tells sources apart in the atlas.
    std::uint32_t id = 0;
    Vec2 size{0, 0};
    Insets borders;
    // Rasterising larger than this adds no detail.
    glm::ivec2 largestPixels{2048, 2048};
    std::function<Bitmap(glm::ivec2 pixels)> rasterise;

    std::shared_ptr<Texture> texture;
};

}  // namespace engine
