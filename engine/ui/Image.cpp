/*
 * Draws a sprite fitted to its rectangle, tinted and partly filled. Draw settles the area first
 * and Prepare then clips it, so the fill is measured on the fitted picture and not on the margin
 * around it.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Batcher.h"

namespace engine {
namespace {

constexpr Color kGreyedTint{1, 1, 1, 0.55f};

Rect Fitted(const Rect& rect, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return rect;
    // The smaller ratio wins: a shape of 100 by 50 in a square of 200 is scaled by 2, not 4, and
    // sits centred at 200 by 100.
    return Rect::FromCenter(rect.Center(), shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y));
}

}  // namespace

Rect Image::FilledPart(const Rect& rect, float amount) const {
    const Vec2 length = rect.Size() * Clamp01(amount);
    Rect part = rect;
    if (fillMode == FillMode::Right) part.max.x = rect.min.x + length.x;
    if (fillMode == FillMode::Left) part.min.x = rect.max.x - length.x;
    if (fillMode == FillMode::Up) part.max.y = rect.min.y + length.y;
    if (fillMode == FillMode::Down) part.min.y = rect.max.y - length.y;
    return part;
}

bool Image::Prepare(Batcher& batcher, const Rect& rect) const {
    // Written so that an amount of 0 / 0 draws nothing.
    if (!(fillAmount > 0) || color.a <= 0) return false;
    if (fillAmount < 1 && IsRadial()) {
        batcher.ClipSector(rect.Center(), 0, fillAmount * (fillMode == FillMode::Clockwise ? 360.f : -360.f));
    } else if (fillAmount < 1) {
        batcher.Clip(FilledPart(rect, fillAmount));
    }
    batcher.SetGreyscale(greyscale);
    batcher.SetAdditive(additive);
    return true;
}

void Image::Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const {
    if (!sprite) return;
    const Rect area = keepAspect && sprite.Borders() == Insets{} ? Fitted(rect, sprite.Size()) : rect;
    if (!Prepare(batcher, area)) return;
    // Has to follow Prepare, which sets the greyscale mode from the image's own field.
    if (state.greyed) batcher.SetGreyscale(true);
    batcher.DrawSprite(sprite, area, state.greyed ? color * kGreyedTint : color);
}

}  // namespace engine
