/*
 * Draws a text in the world by laying it out at a fixed size and letting the batcher's transform
 * scale it. Draw hands the current fields to the layout each time, which builds anew only when the
 * text, the weight or the room has changed.
 */
#include "engine/text/WorldText.h"

#include "engine/draw/Batcher.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The text is laid out at this size, and scaled from there.
constexpr float kLayoutSize = 48;

}  // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<FlatRenderer>()
        .Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("bold", &WorldText::bold)
        .Field("size", &WorldText::size)
        .Field("width", &WorldText::width)
        .Field("outline", &WorldText::outline)
        .Field("outlineColor", &WorldText::outlineColor);
}

void WorldText::Draw(Batcher& batcher, const Camera& camera) {
    if (size <= 0) return;
    // At size 0.3 the scale is 0.00625, so a width of 3 becomes a room of 480 in layout units.
    const float scale = size / kLayoutSize;
    const float room = width > 0 ? width / scale : TextLayout::kUnbounded;
    layout_.Set(text, {.size = kLayoutSize, .bold = bold, .wrap = false, .minSize = 1}, {room, TextLayout::kUnbounded});
    batcher.SetTransform(ToCanvas(camera));
    batcher.Scale(Vec2(scale));
    batcher.DrawText(layout_, Rect::FromCenter({0, 0}, {width > 0 ? room : layout_.Size().x, layout_.Size().y}),
                     {.color = color, .outlineWidth = outline * kLayoutSize, .outlineColor = outlineColor});
}

}  // namespace engine
