/*
 * Draws a sprite in the world, on a plane through its node that is measured in canvas units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/draw/Batcher.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A sprite's borders are given in canvas units, and keep this size in the world.
constexpr float kCanvasUnitsPerWorldUnit = 100;

}  // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<FlatRenderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("keepsShape", &SpriteRenderer::keepsShape)
        .Field("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::Draw(Batcher& batcher, const Camera& camera) {
    batcher.SetTransform(ToCanvas(camera));
    // This scale and the enlarged rect cancel out: a size of 2 becomes 200 units, drawn at a
    // hundredth. Only the borders feel it, 10 units of border coming out 0.1 wide.
    batcher.Scale(Vec2(1 / kCanvasUnitsPerWorldUnit));
    batcher.SetAdditive(additive);
    const Rect rect = Rect::FromCenter(Vec2(0), size * kCanvasUnitsPerWorldUnit);
    keepsShape ? batcher.DrawSpriteFitted(sprite, rect, color) : batcher.DrawSprite(sprite, rect, color);
}

}  // namespace engine
