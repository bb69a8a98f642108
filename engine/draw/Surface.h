#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"

namespace engine {

// A rectangle as it lands on the target. Points in it are measured in pixels from its bottom left corner.
struct Placement {
    Vec2 origin{0, 0};
    Vec2 right{1, 0}, up{0, 1};
    Vec2 size{0, 0};
    Vec2 pixelsPerUnit{0, 0};
    // Neither turned nor scaled, so that pictures can be made for its very pixels.
    bool isAtRest = false;

    Vec2 ToTarget(Vec2 point) const { return origin + right * point.x + up * point.y; }
    float Scale() const { return std::min(pixelsPerUnit.x, pixelsPerUnit.y); }
    // Moves the edges to whole pixels, if it is at rest.
    Placement Snapped() const;
};

// What the batcher's painters draw on: it transforms, tints and clips their quads, and holds the atlas.
class Surface {
public:
    struct Sector {
        Vec2 centre;
        float start, sweep;  // radians, clockwise from straight up; the sweep is positive
    };

    struct State {
        glm::mat3 toTarget{1};
        Rect clip;
        std::optional<Sector> sector;
        Vec4 tint{1, 1, 1, 1};
        bool greyscale = false;
        bool additive = false;
    };

    Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void Begin(glm::ivec2 pixels, Vec2 pixelsPerUnit);
    void Flush();
    int DrawCalls() const { return drawCalls_; }
    Vec2 PixelsPerUnit() const { return pixelsPerUnit_; }

    Placement Place(const Rect& rect) const;
    Rect Bounds(const Placement& placement, const Rect& area) const;
    // Whether a fill of this colour would hide what is behind it.
    bool IsOpaque(Color color) const;

    // Colours run from the bottom of the area to its top. A picture's texels are those of the area's two corners.
    void Fill(const Placement& placement, const Rect& area, Color bottom, Color top);
    void Paint(const Placement& placement, const Rect& area, const Rect& texels, Color bottom, Color top,
               const std::shared_ptr<const Texture>& texture);

    State state;
    Atlas atlas;

private:
    using Quad = std::array<DrawList::Vertex, 4>;

    Vec4 Shade(Color color) const;
    void Add(const DrawList::Brush& brush, const Placement& placement, const Rect& area, const Rect& texels,
             Color bottom, Color top);
    void AddClipped(const DrawList::Brush& brush, const Quad& quad, const std::optional<Sector>& wedge);

    DrawList list_;
    Vec2 pixelsPerUnit_{1, 1};
    int drawCalls_ = 0;
};

// Rounds a size in pixels up to one of four steps an octave. What changes size every frame is rasterised at these
// steps and drawn slightly reduced.
float StepUp(float pixels);

}  // namespace engine
