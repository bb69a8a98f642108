/*
 * Draws a box in up to three coats, one over the other: shadow, then fill, then border. PaintBox
 * snaps the placement to pixels, settles the lengths and hands each coat to a CoatPainter. That
 * fills the plain inside with rectangles and takes the rounded, blurred or ringed rim from a
 * single corner picture, which is kept in the atlas under its rounded lengths and mirrored for the
 * other corners. Positions are pixels from the bottom left of the box, with y pointing up.
 */
#include <cmath>

#include "engine/draw/Painters.h"

namespace engine {
namespace {

// Lengths in the atlas are rounded to this fraction of a pixel.
constexpr float kDetail = 4;
// In texels. A corner of 720 pixels is rendered at 360 and drawn at twice the size.
constexpr float kLargestCorner = 360;

// One coat of a box: its shadow, its fill or its border. Lengths are in pixels.
struct Coat {
    // Leaves out the room for the soft edge, which CoatPainter adds around it.
    Rect area;
    float radius = 0;
    float blur = 0;   // how far the edge fades, both ways
    float width = 0;  // above 0, only a ring this wide
    Color bottom, top;
    Rect hidden;  // a later coat covers this
};

// The top left corner; its last row and column are the profile of the straight edges.
Bitmap RenderCorner(int side, float margin, float radius, float blur, float width) {
    // Takes the distance to the outline, negative inside. Without blur the edge is a ramp one
    // pixel wide: 0.5 on the outline, 1 from half a pixel inside. With blur the second factor
    // pulls the outer part down, so the outline itself gets 0.5 * 0.7 = 0.35.
    const auto coverage = [blur](float distance) {
        if (blur <= 0) return std::clamp(0.5f - distance, 0.f, 1.f);
        const float fade = 1 - glm::smoothstep(-blur, blur, distance);
        return fade * (0.4f + 0.6f * fade);
    };
    Bitmap corner(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Points from the pixel's centre to the centre of the arc, so positive parts lie
            // outwards. With margin 1 and radius 8, far along the straight edge, row 0 has
            // distance 0.5 and coverage 0, and row 1 has distance -0.5 and coverage 1.
            const Vec2 q = Vec2(margin + radius) - Vec2(x + 0.5f, y + 0.5f);
            const float distance = glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
            // A ring is the shape minus the same shape shrunk by the width. For a width of 2,
            // distance -1 gives 1 - 0 and distance -3 gives 1 - 1.
            const float alpha = coverage(distance) - (width > 0 ? coverage(distance + width) : 0);
            corner.At(x, y) = {255, 255, 255, std::uint8_t(alpha * 255 + 0.5f)};
        }
    }
    return corner;
}

// Draws a coat as four corners and four thin edges from the atlas, around plain fills.
class CoatPainter {
public:
    // Keeps references only, so all three arguments must outlive the painter.
    CoatPainter(Surface& surface, const Placement& placement, const Coat& coat)
        : surface_(surface), placement_(placement), coat_(coat) {
        // A box on whole pixels has no soft edge.
        const bool isCrisp = placement.isAtRest && coat.blur <= 0;
        margin_ = isCrisp ? 0 : std::ceil(coat.blur) + 1;
        outer_ = {coat.area.min - margin_, coat.area.max + margin_};
        // The depth within which the straight edge still changes: the margin outside the outline,
        // as much inside it, and the ring. Blur 4 gives margin 5 and edge 10; with radius 8 the
        // corner is then 13. A crisp box with neither radius nor ring gets 0 for all, and so no
        // rim.
        edge_ = 2 * margin_ + std::ceil(coat.width);
        corner_ = std::max(edge_, margin_ + std::ceil(coat.radius));
    }

    void Paint() {
        // The test uses the outer rectangle, because a blur can reach into the clip when the box
        // itself does not.
        if (coat_.area.IsEmpty() || surface_.Bounds(placement_, outer_).Intersection(surface_.state.clip).IsEmpty())
            return;
        const Vec2 half = (outer_.max - outer_.min) / 2.f;
        // In a box smaller than two corners the pieces stop at the middle. Their texels are cut by
        // the same amount, so the picture is cropped and not squeezed.
        const Vec2 corner = glm::min(Vec2(corner_), half), edge = glm::min(Vec2(edge_), half);
        if (coat_.width <= 0) FillInside(corner, edge);
        if (corner_ > 0) PaintRim(corner, edge);
    }

private:
    // Covers what the rim leaves free with three rectangles that do not overlap, since a
    // translucent colour would show twice where they did. For a crisp 100 by 40 box with radius 8
    // these are a band from (0, 8) to (100, 32) and two strips from x = 8 to 92, below and above
    // it.
    void FillInside(Vec2 corner, Vec2 edge) {
        const Vec2 low = outer_.min, high = outer_.max;
        Fill({low + Vec2(edge.x, corner.y), high - Vec2(edge.x, corner.y)});
        Fill({low + Vec2(corner.x, edge.y), {high.x - corner.x, low.y + corner.y}});
        Fill({{low.x + corner.x, high.y - corner.y}, high - Vec2(corner.x, edge.y)});
    }

    // Leaves out the hidden part by filling up to four strips: below, above, left and right of it.
    // Each strip takes its colours from its own heights, so a gradient runs on unbroken.
    void Fill(const Rect& area) {
        const auto fill = [&](const Rect& part) {
            if (!part.IsEmpty()) surface_.Fill(placement_, part, ColorAt(part.min.y), ColorAt(part.max.y));
        };
        const Rect hole = area.Intersection(coat_.hidden);
        if (hole.IsEmpty()) return fill(area);
        fill({area.min, {area.max.x, hole.min.y}});
        fill({{area.min.x, hole.max.y}, area.max});
        fill({{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
        fill({{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}});
    }

    void PaintRim(Vec2 corner, Vec2 edge) {
        // A very large corner is a smaller one magnified.
        const float zoom = std::min(1.f, kLargestCorner / corner_);
        const Atlas::Region& region = FindCorner(zoom);
        // The low texel belongs to the area's lower left and the high one to its upper right.
        // Texel 0 is the outermost row or column, so swapping the two ends mirrors the picture.
        const auto paint = [&](Rect area, Vec2 lowTexel, Vec2 highTexel) {
            surface_.Paint(placement_, area, {region.topLeft + lowTexel * zoom, region.topLeft + highTexel * zoom},
                           ColorAt(area.min.y), ColorAt(area.max.y), region.texture);
        };
        const Vec2 a = outer_.min, d = outer_.max, b = a + corner, c = d - corner;
        // The centre of the picture's last row and column, divided by the zoom because paint
        // multiplies by it again. Both ends of an edge sample this one line, which stretches the
        // profile along the whole side.
        const float straight = (region.size.x - 0.5f) / zoom;
        paint({a, b}, {0, 0}, corner);
        paint({{c.x, a.y}, {d.x, b.y}}, {corner.x, 0}, {0, corner.y});
        paint({{a.x, c.y}, {b.x, d.y}}, {0, corner.y}, {corner.x, 0});
        paint({c, d}, corner, {0, 0});
        paint({{b.x, a.y}, {c.x, a.y + edge.y}}, {straight, 0}, {straight, edge.y});
        paint({{b.x, d.y - edge.y}, {c.x, d.y}}, {straight, edge.y}, {straight, 0});
        paint({{a.x, b.y}, {a.x + edge.x, c.y}}, {0, straight}, {edge.x, straight});
        paint({{d.x - edge.x, b.y}, {d.x, c.y}}, {edge.x, straight}, {0, straight});
    }

    const Atlas::Region& FindCorner(float zoom) {
        const auto detail = [zoom](float length) { return int(std::lround(length * zoom * kDetail)); };
        // The extra texel in the side is the row and column that hold the straight profile.
        const Atlas::Key key{Atlas::Content::Corner,
                             {int(std::ceil(corner_ * zoom)) + 1, detail(margin_), detail(coat_.radius),
                              detail(coat_.blur), detail(coat_.width)}};
        if (const Atlas::Region* region = surface_.atlas.Find(key)) return *region;
        // Rendering uses the rounded lengths from the key, not the exact ones, so the picture does
        // not depend on which box asked first. A radius of 7.3 is stored as 29 and rendered as
        // 7.25.
        const auto [side, margin, radius, blur, width] = key.values;
        return surface_.atlas.Add(
            key, RenderCorner(side, margin / kDetail, radius / kDetail, blur / kDetail, width / kDetail),
            Atlas::Margin::Repeated);
    }

    // The gradient spans the coat's area without its margin.
    Color ColorAt(float y) const {
        return Lerp(coat_.bottom, coat_.top, InverseLerp(coat_.area.min.y, coat_.area.max.y, y));
    }

    Surface& surface_;
    const Placement& placement_;
    const Coat& coat_;
    Rect outer_;
    float margin_ = 0, edge_ = 0, corner_ = 0;
};

// A changing length takes few values, so that few corners are rasterised.
float Coarse(float pixels) {
    // Whole pixels below 32, then 16 steps to each doubling: 107 has a step of 4 and becomes 104.
    // Rounding down keeps a radius within half the box.
    const float step = pixels < 32 ? 1 : std::exp2(std::floor(std::log2(pixels)) - 4);
    return std::floor(pixels / step) * step;
}

}  // namespace

void PaintBox(Surface& surface, const Placement& unsnapped, const BoxStyle& style) {
    const Placement placement = unsnapped.Snapped();
    const Rect area{{0, 0}, placement.size};
    if (area.IsEmpty()) return;
    const float scale = placement.Scale();
    const float largestRadius = std::min(placement.size.x, placement.size.y) / 2;
    const float exactRadius = std::clamp(style.radius * scale, 0.f, largestRadius);
    const float radius = placement.isAtRest && exactRadius < 64 ? exactRadius : Coarse(exactRadius);
    const Color bottom = style.fillBottom.value_or(style.fill);
    const auto paint = [&](const Coat& coat) { CoatPainter(surface, placement, coat).Paint(); };

    if (style.shadowColor.a > 0) {
        // Whole pixels, so that an unblurred shadow at rest stays on the grid with its box.
        const Vec2 offset = glm::round(style.shadowOffset * placement.pixelsPerUnit);
        // The largest upright rectangle that clears the corners.
        const float inset = std::ceil(radius * 0.3f) + 1;
        // Under a translucent fill the missing part of the shadow would show, so both ends of the
        // gradient must be opaque.
        const bool covers = surface.IsOpaque(style.fill) && surface.IsOpaque(bottom);
        paint({.area = {area.min + offset, area.max + offset},
               .radius = radius,
               .blur = Coarse(std::max(style.shadowBlur, 0.f) * scale),
               .bottom = style.shadowColor,
               .top = style.shadowColor,
               .hidden = covers ? Rect{area.min + inset, area.max - inset} : Rect{}});
    }
    if (style.fill.a > 0 || bottom.a > 0) paint({.area = area, .radius = radius, .bottom = bottom, .top = style.fill});
    if (style.borderWidth > 0 && style.borderColor.a > 0) {
        // Rounded to half pixels but at least one: 1.3 becomes 1.5 and 0.2 becomes 1.
        const float width = std::max(std::round(style.borderWidth * scale * 2) / 2, 1.f);
        paint({.area = area, .radius = radius, .width = width, .bottom = style.borderColor, .top = style.borderColor});
    }
}

}  // namespace engine
