/*
 * Turns rectangles of colour or texture into shaded, clipped polygons and queues them in a draw
 * list. Begin resets the state for a frame; then Place maps a canvas rectangle to target pixels,
 * and Fill and Paint send pieces of that placement through Add. Add drops what cannot be seen,
 * applies tint and greyscale, and cuts against the clip and the optional sector, both read from
 * the state at the time of the call. Flush hands the queue on and counts the draw calls; the atlas
 * is given it as a callback.
 */
#include "engine/draw/Surface.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Kind = DrawList::Brush::Kind;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kEpsilon = 1e-3f;

// A convex polygon that half-planes are cut from.
class Polygon {
public:
    // Takes at most 12 vertices, the room in the array.
    explicit Polygon(std::span<const Vertex> vertices) : count_(vertices.size()) {
        std::ranges::copy(vertices, vertices_.begin());
    }

    // Keeps the side of the line through `point` that `normal` points to.
    void Keep(Vec2 point, Vec2 normal) {
        const auto before = vertices_;
        const std::size_t count = std::exchange(count_, 0);
        // A cut adds at most one vertex to a convex polygon, so a quad after four clip sides and
        // two sector sides has at most 10. One turn of the loop can write two vertices, hence the
        // test for room for two.
        for (std::size_t i = 0; i < count && count_ + 2 <= vertices_.size(); ++i) {
            const Vertex &a = before[i], &b = before[(i + 1) % count];
            const float da = glm::dot(a.position - point, normal), db = glm::dot(b.position - point, normal);
            if (da >= 0) vertices_[count_++] = a;
            if ((da >= 0) == (db >= 0)) continue;
            // Where the edge crosses the line: distances of 3 and -1 give 0.75. The signs differ
            // here, so the divisor is not zero. Texel and colour are mixed by the same share,
            // which keeps pictures and gradients in place when cut.
            const float t = da / (da - db);
            vertices_[count_++] = {glm::mix(a.position, b.position, t), glm::mix(a.texel, b.texel, t),
                                   glm::mix(a.color, b.color, t)};
        }
    }

    std::span<const Vertex> Vertices() const { return {vertices_.data(), count_}; }

private:
    std::array<Vertex, 12> vertices_{};
    std::size_t count_;
};

// Angles run clockwise from straight up. At angle 0 the ray points up and the normal is (1, 0), to
// its right.
Vec2 ClockwiseNormal(float angle) {
    return {std::cos(angle), -std::sin(angle)};
}

}  // namespace

// Rounds up to one of four steps per doubling, so a picture is at most about 19% larger than
// needed: 100 becomes about 107.6. Anything below 1 counts as 1.
float StepUp(float pixels) {
    return std::exp2(std::ceil(std::log2(std::max(pixels, 1.f)) * 4) / 4);
}

Placement Placement::Snapped() const {
    if (!isAtRest) return *this;
    Placement snapped = *this;
    // Both edges are rounded, not the size, so neighbours that share an edge still meet. Origin
    // 10.4 with size 20.3 ends at 30.7 and becomes 10 to 31.
    snapped.origin = glm::floor(origin + 0.5f);
    // A hairline keeps one pixel.
    snapped.size = glm::max(glm::floor(origin + size + 0.5f) - snapped.origin, glm::step(0.25f, size));
    return snapped;
}

Surface::Surface() : atlas([this] { Flush(); }) {}

void Surface::Begin(glm::ivec2 pixels, Vec2 pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    drawCalls_ = 0;
    state = {.clip = {{0, 0}, pixels}};
    state.toTarget[0].x = pixelsPerUnit.x;
    state.toTarget[1].y = pixelsPerUnit.y;
    list_.Begin(pixels);
    atlas.BeginFrame();
}

void Surface::Flush() {
    drawCalls_ += list_.Flush(atlas);
}

Placement Surface::Place(const Rect& rect) const {
    // The matrix columns are the canvas axes in target pixels. Their lengths give the scale, and
    // what is left is the direction.
    const Vec2 x(state.toTarget[0]), y(state.toTarget[1]);
    const Vec2 scale(glm::length(x), glm::length(y));
    // Written as a negation so that a scale that is not a number fails too.
    if (!(scale.x > kEpsilon && scale.y > kEpsilon)) return {};
    // At rest means neither turned nor scaled beyond the canvas's own pixels per unit; a shift
    // does not count.
    const Vec4 departure = glm::abs(Vec4(x, y) - Vec4(pixelsPerUnit_.x, 0, 0, pixelsPerUnit_.y));
    return {.origin = state.toTarget * Vec3(rect.min, 1),
            .right = x / scale.x,
            .up = y / scale.y,
            .size = rect.Size() * scale,
            .pixelsPerUnit = scale,
            .isAtRest = departure.x + departure.y + departure.z + departure.w < kEpsilon};
}

Rect Surface::Bounds(const Placement& placement, const Rect& area) const {
    const Vec2 centre = placement.ToTarget((area.min + area.max) / 2.f);
    const Vec2 half = (area.max - area.min) / 2.f;
    // The upright box around a turned rectangle: a 2 by 2 square at 45 degrees reaches 0.707 +
    // 0.707 = 1.414 each way.
    const Vec2 reach = glm::abs(placement.right) * half.x + glm::abs(placement.up) * half.y;
    return {centre - reach, centre + reach};
}

bool Surface::IsOpaque(Color color) const {
    // Additive colours let the background through whatever their alpha.
    return !state.additive && color.a * state.tint.a > 1 - kEpsilon;
}

void Surface::Fill(const Placement& placement, const Rect& area, Color bottom, Color top) {
    Add({IsOpaque(bottom) && IsOpaque(top) ? Kind::Opaque : Kind::Translucent}, placement, area, {}, bottom, top);
}

void Surface::Paint(const Placement& placement, const Rect& area, const Rect& texels, Color bottom, Color top,
                    const std::shared_ptr<const Texture>& texture) {
    Add({Kind::Picture, state.greyscale, texture}, placement, area, texels, bottom, top);
}

Vec4 Surface::Shade(Color color) const {
    Vec3 rgb(color.r, color.g, color.b);
    if (state.greyscale) rgb = Vec3(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
    const float alpha = std::clamp(color.a * state.tint.a, 0.f, 1.f);
    // With premultiplied blending, a colour that claims no opacity is added.
    return {rgb * Vec3(state.tint) * alpha, state.additive ? 0 : alpha};
}

void Surface::Add(const DrawList::Brush& brush, const Placement& placement, const Rect& area, const Rect& texels,
                  Color bottom, Color top) {
    if (area.IsEmpty() || std::max(bottom.a, top.a) * state.tint.a < kEpsilon) return;
    const Rect bounds = Bounds(placement, area);
    const Rect visible = bounds.Intersection(state.clip);
    if (visible.IsEmpty()) return;

    const Vec4 below = Shade(bottom), above = Shade(top);
    // Corners go round from the lower left, and Polygon relies on neighbours in this list sharing
    // an edge.
    const Quad quad{{{placement.ToTarget(area.min), texels.min, below},
                     {placement.ToTarget({area.max.x, area.min.y}), {texels.max.x, texels.min.y}, below},
                     {placement.ToTarget(area.max), texels.max, above},
                     {placement.ToTarget({area.min.x, area.max.y}), {texels.min.x, texels.max.y}, above}}};
    if (const auto& sector = state.sector) {
        // Only up to half a turn is convex.
        AddClipped(brush, quad, Sector{sector->centre, sector->start, std::min(sector->sweep, kHalfTurn)});
        if (sector->sweep <= kHalfTurn) return;
        AddClipped(brush, quad, Sector{sector->centre, sector->start + kHalfTurn, sector->sweep - kHalfTurn});
    } else if (visible.min == bounds.min && visible.max == bounds.max) {
        list_.Add(brush, quad);
    } else {
        AddClipped(brush, quad, std::nullopt);
    }
}

// Cutting the geometry, where a scissor test would do, lets differently clipped things share a draw call.
void Surface::AddClipped(const DrawList::Brush& brush, const Quad& quad, const std::optional<Sector>& wedge) {
    Polygon polygon(quad);
    // Each normal points into the clip.
    polygon.Keep(state.clip.min, {1, 0});
    polygon.Keep(state.clip.min, {0, 1});
    polygon.Keep(state.clip.max, {-1, 0});
    polygon.Keep(state.clip.max, {0, -1});
    if (wedge) {
        polygon.Keep(wedge->centre, ClockwiseNormal(wedge->start));
        // The end ray keeps its anticlockwise side, hence the minus. At exactly half a turn both
        // normals agree and the two cuts are the same.
        polygon.Keep(wedge->centre, -ClockwiseNormal(wedge->start + wedge->sweep));
    }
    list_.Add(brush, polygon.Vertices());
}

}  // namespace engine
