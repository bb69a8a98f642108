/*
 * Draws a sprite in one of three ways: a live texture as one quad, a sprite without borders as one
 * quad from the atlas, and one with borders as nine pieces whose corners keep their shape. The
 * last two share FindRegion, which rasterises a source only when the atlas lacks it at that size.
 * Texture rows run downwards while placements run upwards, so each way swaps the vertical texel
 * ends.
 */
#include <cmath>

#include "engine/core/Console.h"
#include "engine/draw/Painters.h"
#include "engine/draw/SpriteSource.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Up to this size a sprite is rasterised for its very pixels; a larger one gains little and costs much.
constexpr float kLargestExact = 256;

// Rounds the wanted size to whole pixels, at least 1 and at most what the source gains from.
const Atlas::Region& FindRegion(Atlas& atlas, const SpriteSource& source, Vec2 wanted) {
    const glm::ivec2 pixels = glm::clamp(glm::ivec2(wanted + 0.5f), glm::ivec2(1), source.largestPixels);
    const Atlas::Key key{Atlas::Content::Sprite, {int(source.id), pixels.x, pixels.y}};
    if (const Atlas::Region* region = atlas.Find(key)) return *region;
    // If rasterising fails, the empty picture is stored all the same. The error is then not
    // repeated on each draw while the atlas keeps the entry, and callers must check for a region
    // without width.
    Bitmap picture;
    try {
        picture = source.rasterise(pixels);
    } catch (const BitmapError& error) {
        Console::Error(error.what());
    }
    return atlas.Add(key, std::move(picture), Atlas::Margin::Repeated);
}

void PaintWhole(Surface& surface, Placement placement, const SpriteSource& source, Color color) {
    const Vec2 scale = placement.size / source.size;
    // A stretch of up to 2% still counts as the same shape; beyond that the picture is rasterised
    // in its own proportions and stretched by the quad.
    const bool keepsShape = std::abs(scale.x / scale.y - 1) < 0.02f;
    const bool isExact =
        placement.isAtRest && keepsShape && std::max(placement.size.x, placement.size.y) <= kLargestExact;
    if (isExact) {
        placement.origin = glm::round(placement.origin);
        placement.size = glm::round(placement.size);
    }
    const float longSide = std::max(source.size.x, source.size.y);
    // The longer side is stepped and the other follows in proportion, so a growing sprite reuses a
    // few pictures. A 64 by 32 source shown 100 wide asks for about 108 by 54.
    const Vec2 stepped = source.size * (StepUp(longSide * std::max(scale.x, scale.y)) / longSide);
    const Atlas::Region& region = FindRegion(surface.atlas, source, isExact ? placement.size : stepped);
    if (region.size.x == 0) return;
    const Rect texels{region.topLeft + Vec2(0, region.size.y), region.topLeft + Vec2(region.size.x, 0)};
    surface.Paint(placement, {{0, 0}, placement.size}, texels, color, color, region.texture);
}

void PaintSliced(Surface& surface, const Placement& placement, const SpriteSource& source, Color color) {
    const float scale = placement.Scale();
    // StepUp never goes below 1, so the factor of 16 lets scales down to 1/16 have steps of their
    // own. A scale of 1.1 is rasterised at about 1.19.
    const float rasterScale = placement.isAtRest ? scale : StepUp(scale * 16) / 16;
    const Atlas::Region& region = FindRegion(surface.atlas, source, source.size * rasterScale);
    if (region.size.x == 0) return;

    const Vec2 texelsPerUnit = region.size / source.size;
    // Whole texels, so that the cuts fall between texels.
    const Vec2 lowTexels = glm::round(Vec2(source.borders.left, source.borders.bottom) * texelsPerUnit);
    const Vec2 highTexels = glm::round(Vec2(source.borders.right, source.borders.top) * texelsPerUnit);
    // The borders shrink together when the rectangle is too small for them.
    const Vec2 fit = placement.size / glm::max(lowTexels + highTexels, 0.001f);
    // Pixels per texel for the borders. Two borders of 24 texels in a width of 36 pixels give
    // 0.75: each takes 18 and the middle column is empty, which Surface::Add drops.
    const float zoom = std::min({scale / rasterScale, fit.x, fit.y});
    const Vec2 points[] = {{0, 0}, lowTexels * zoom, placement.size - highTexels * zoom, placement.size};
    const Vec2 texels[] = {{0, 0}, lowTexels, region.size - highTexels, region.size};

    // The grid counts from the bottom, the region from the top.
    const auto texelAt = [&](int x, int y) { return region.topLeft + Vec2(texels[x].x, region.size.y - texels[y].y); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            surface.Paint(placement, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                          {texelAt(x, y), texelAt(x + 1, y + 1)}, color, color, region.texture);
        }
    }
}

}  // namespace

void PaintSprite(Surface& surface, const Placement& placement, const SpriteSource& source, Color color) {
    if (source.texture) {
        const Vec2 size = source.texture->Size();
        if (size.x == 0 || size.y == 0) return;
        surface.Paint(placement, {{0, 0}, placement.size}, {{0, size.y}, {size.x, 0}}, color, color, source.texture);
    } else if (source.borders == Insets{}) {
        PaintWhole(surface, placement, source, color);
    } else {
        PaintSliced(surface, placement.Snapped(), source, color);
    }
}

}  // namespace engine
