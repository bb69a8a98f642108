/*
 * Turns calls in canvas units into painting on a Surface in pixels. The setters change only the
 * surface's current state, and the drawing calls place their rectangle with that state and hand it
 * to the painters. Scopes save and restore the state as a whole on a stack. Drawing belongs
 * between Begin(), which sets the pixel scale, and End(), which flushes.
 */
#include "engine/draw/Batcher.h"

#include <cmath>
#include <vector>

#include "engine/draw/Painters.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct Batcher::Impl {
    // The upright box, in target pixels, around a rectangle that may be turned.
    Rect Bounds(const Rect& rect) const {
        const Placement placement = surface.Place(rect);
        return surface.Bounds(placement, {{0, 0}, placement.size});
    }

    Surface surface;
    std::vector<Surface::State> saved;
};

Batcher::Scope::Scope(Batcher& batcher) : batcher_(batcher) {
    batcher.impl_->saved.push_back(batcher.impl_->surface.state);
}

Batcher::Scope::~Scope() {
    // Takes the newest saved state, so scopes must end in the reverse order of their making, as
    // local variables do.
    batcher_.impl_->surface.state = batcher_.impl_->saved.back();
    batcher_.impl_->saved.pop_back();
}

Batcher::Batcher() : impl_(std::make_unique<Impl>()) {}

Batcher::~Batcher() = default;

void Batcher::Begin(int pixelWidth, int pixelHeight) {
    // At least one pixel each way, so that later divisions by the size hold. A target of 1080 x
    // 1920 gives 1.5 pixels per unit on both axes.
    const glm::ivec2 pixels = glm::max(glm::ivec2(pixelWidth, pixelHeight), 1);
    impl_->surface.Begin(pixels, Vec2(pixels) / kCanvasSize);
}

void Batcher::End() {
    impl_->surface.Flush();
}

int Batcher::DrawCalls() const {
    return impl_->surface.DrawCalls();
}

void Batcher::SetTransform(const Mat4& toCanvas) {
    const Vec2 scale = impl_->surface.PixelsPerUnit();
    // Replaces the transform instead of adding to it. Columns 0, 1 and 3 are the x axis, the y
    // axis and the origin; scaling them here makes the matrix lead straight to pixels.
    impl_->surface.state.toTarget = {Vec3(Vec2(toCanvas[0]) * scale, 0), Vec3(Vec2(toCanvas[1]) * scale, 0),
                                     Vec3(Vec2(toCanvas[3]) * scale, 1)};
}

void Batcher::Translate(Vec2 offset) {
    glm::mat3& toTarget = impl_->surface.state.toTarget;
    // The offset goes through the current matrix, so it counts in local units and follows any
    // rotation and scale.
    toTarget[2] = toTarget * Vec3(offset, 1);
}

void Batcher::Scale(Vec2 factor) {
    glm::mat3& toTarget = impl_->surface.state.toTarget;
    // Only the axes change; the local origin stays where it is.
    toTarget[0] *= factor.x;
    toTarget[1] *= factor.y;
}

void Batcher::Clip(const Rect& rect) {
    const Rect bounds = impl_->Bounds(rect);
    Rect& clip = impl_->surface.state.clip;
    // Edges go to the nearest whole pixel, with halves upwards, so rectangles that share an edge
    // are cut at the same pixel.
    clip = clip.Intersection({glm::floor(bounds.min + 0.5f), glm::floor(bounds.max + 0.5f)});
}

void Batcher::ClipSector(Vec2 centre, float startDegrees, float sweepDegrees) {
    if (std::abs(sweepDegrees) >= 360) return;
    Surface::State& state = impl_->surface.state;
    if (sweepDegrees == 0) state.clip = {};
    // The clockwise angle of the local y axis from straight up: an axis that points right, (1, 0),
    // gives 90 degrees.
    const float turn = std::atan2(state.toTarget[1].x, state.toTarget[1].y);
    // A negative sweep is turned into a positive one from its other end: start 90 with sweep -30
    // becomes start 60 with sweep 30. The new sector replaces an earlier one, unlike Clip(), which
    // intersects.
    state.sector = {state.toTarget * Vec3(centre, 1), turn + glm::radians(startDegrees + std::min(sweepDegrees, 0.f)),
                    glm::radians(std::abs(sweepDegrees))};
}

bool Batcher::IsVisible(const Rect& rect) const {
    // Tests upright bounds and ignores the sector, so a turned rectangle can count as visible when
    // only the corner of its bounds is inside.
    return !impl_->Bounds(rect).Intersection(impl_->surface.state.clip).IsEmpty();
}

void Batcher::Tint(Color color) {
    impl_->surface.state.tint *= Vec4(color.r, color.g, color.b, color.a);
}

void Batcher::SetGreyscale(bool greyscale) {
    impl_->surface.state.greyscale = greyscale;
}

void Batcher::SetAdditive(bool additive) {
    impl_->surface.state.additive = additive;
}

void Batcher::DrawRect(const Rect& rect, Color color) {
    DrawBox(rect, {.fill = color});
}

void Batcher::DrawBox(const Rect& rect, const BoxStyle& style) {
    PaintBox(impl_->surface, impl_->surface.Place(rect), style);
}

void Batcher::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (sprite && IsVisible(rect)) PaintSprite(impl_->surface, impl_->surface.Place(rect), *sprite.Source(), color);
}

void Batcher::DrawSpriteFitted(const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 natural = sprite.Size();
    if (natural.x <= 0 || natural.y <= 0) return;
    // The smaller ratio wins: a 200 x 100 sprite in a 100 x 100 rectangle is drawn at 100 x 50.
    const Vec2 size = natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y);
    DrawSprite(sprite, Rect::FromCenter(rect.Center(), size), color);
}

void Batcher::DrawText(const TextLayout& layout, const Rect& rect, const TextPaint& paint) {
    PaintText(impl_->surface, impl_->surface.Place(rect), layout, paint);
}

void Batcher::DrawText(std::string_view text, const Rect& rect, const TextStyle& style, const TextPaint& paint) {
    // The layout is worked out anew on each call and dropped afterwards.
    DrawText(TextLayout(text, style, rect.Size()), rect, paint);
}

}  // namespace engine
