/*
 * Draws laid-out text glyph by glyph from bitmaps in the atlas. The layers go down in order: the
 * shadow of the whole text, its outline, then the glyphs, so that no outline covers a neighbouring
 * letter. Each glyph is tested against the clip, placed at its pen position, and found in the
 * atlas or rendered into it. Text at rest is put on whole pixels and drawn texel for pixel; moving
 * or scaled text is rendered at stepped sizes and zoomed.
 */
#include <cmath>

#include "engine/draw/Painters.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Sizes in the atlas are rounded to this fraction of a pixel.
constexpr float kDetail = 4;
// Small glyphs are rasterised at this many positions within a pixel, which keeps their spacing even.
constexpr int kPhases = 3;
// In pixels; above this, one position within the pixel is enough.
constexpr float kLargestPhased = 36;
// Larger text is magnified from this size, which bounds the room a glyph takes in the atlas.
constexpr float kLargestRaster = 256;
constexpr int kLargestEmoji = 128;
// Fractions of the text size.
constexpr float kSlant = 0.18f;
constexpr float kEmojiSize = 1.14f;
constexpr float kEmojiDrop = 0.21f;

// Serves a single PaintText call and holds references to its arguments.
class TextPainter {
public:
    TextPainter(Surface& surface, const Placement& placement, const TextLayout& layout, const TextPaint& paint)
        : surface_(surface), placement_(placement), layout_(layout), paint_(paint) {}

    void Paint() {
        // An invisible outline counts as none, so it does not fatten the shadow either.
        const float outline = paint_.outlineColor.a > 0 ? std::max(paint_.outlineWidth, 0.f) : 0;
        if (paint_.shadowColor.a > 0) PaintBacking(paint_.shadowColor, paint_.shadowOffset, outline);
        if (outline > 0) PaintBacking(paint_.outlineColor, {0, 0}, outline);
        for (const PlacedGlyph& glyph : layout_.Glyphs()) {
            if (!IsShown(glyph)) continue;
            if (glyph.font == FontId::Emoji) {
                PaintEmoji(glyph);
            } else {
                PaintGlyph(glyph, glyph.color ? Faded(*glyph.color) : paint_.color, {0, 0}, 0);
            }
        }
    }

private:
    // Emoji have no backing. An outline of 0 gives a shadow with the plain shape of the letter.
    void PaintBacking(Color color, Vec2 offset, float outline) {
        for (const PlacedGlyph& glyph : layout_.Glyphs()) {
            if (glyph.font != FontId::Emoji && IsShown(glyph)) PaintGlyph(glyph, Faded(color), offset, outline);
        }
    }

    bool IsShown(const PlacedGlyph& glyph) const {
        // A negative limit shows everything; a limit of 3 shows characters 0, 1 and 2.
        if (paint_.visibleCharacters >= 0 && glyph.character >= paint_.visibleCharacters) return false;
        // A generous square around the pen, twice the text size each way, stands in for the true
        // extent, so the test needs no bitmap.
        const Vec2 pen = Pen(glyph, {0, 0}), reach = 2 * glyph.size * placement_.pixelsPerUnit;
        return !surface_.Bounds(placement_, {pen - reach, pen + reach}).Intersection(surface_.state.clip).IsEmpty();
    }

    Color Faded(Color color) const { return color.WithAlpha(color.a * paint_.color.a); }

    // Layout positions run down from the top left, placements up from the bottom left. In a
    // placement 100 pixels high, at 2 pixels per unit, position (10, 20) lands on (20, 60).
    Vec2 Pen(const PlacedGlyph& glyph, Vec2 offset) const {
        return Vec2(0, placement_.size.y) +
               (Vec2(glyph.position.x, -glyph.position.y) + offset) * placement_.pixelsPerUnit;
    }

    // The size to rasterise at, in pixels.
    float RasterSize(float units) const {
        const float pixels = units * std::max(placement_.pixelsPerUnit.x, placement_.pixelsPerUnit.y);
        // At rest the size is exact. Otherwise it goes up in steps, 20 pixels to about 22.6, so
        // that growing text does not need new bitmaps on every frame.
        return std::min(placement_.isAtRest ? pixels : StepUp(pixels), kLargestRaster);
    }

    void PaintGlyph(const PlacedGlyph& glyph, Color color, Vec2 offset, float outline) {
        const float size = RasterSize(glyph.size);
        Placement at = placement_;
        at.origin = placement_.ToTarget(Pen(glyph, offset));
        // The slant leans the quad; the bitmap is the same as for upright text.
        if (glyph.italic) at.up += at.right * kSlant;

        int phase = 0;
        Vec2 zoom = glyph.size * placement_.pixelsPerUnit / size;
        // At the size cap the bitmap may be smaller than the text, so that case keeps the computed
        // zoom and stays off the grid.
        if (placement_.isAtRest && size < kLargestRaster) {
            const int phases = size <= kLargestPhased ? kPhases : 1;
            // Splits the pen into a whole pixel and the nearest third. 10.4 becomes pixel 10 with
            // phase 1, while 10.9 becomes pixel 11 with phase 0. The bitmap holds the shift, so
            // the quad itself stays on the grid.
            const float x = std::floor(at.origin.x + 0.5f / phases);
            phase = int(std::lround((at.origin.x - x) * phases)) % phases;
            at.origin = {x, std::round(at.origin.y)};
            zoom = {1, 1};
        }
        // The outline goes from text units to bitmap pixels: 2 units on text of size 20, rendered
        // at 40, become 4.
        const Atlas::Region& region = FindGlyph(glyph, size, phase, outline * size / glyph.size);
        PaintRegion(at, region, {region.bearing.x, region.bearing.y - region.size.y}, zoom, color);
    }

    const Atlas::Region& FindGlyph(const PlacedGlyph& glyph, float size, int phase, float outline) {
        // The glyph is rendered from these rounded values, so equal keys mean equal bitmaps. A
        // size of 17.3 is stored as 69 and rendered at 17.25.
        const int sizeKey = int(std::lround(size * kDetail)), outlineKey = int(std::lround(outline * kDetail));
        const Atlas::Key key{Atlas::Content::Glyph, {int(glyph.font), int(glyph.index), sizeKey, phase, outlineKey}};
        if (const Atlas::Region* region = surface_.atlas.Find(key)) return *region;
        GlyphBitmap rendered = Fonts::RenderGlyph(glyph.font, glyph.index, sizeKey / kDetail, float(phase) / kPhases,
                                                  outlineKey / kDetail);
        return surface_.atlas.Add(key, std::move(rendered.bitmap), Atlas::Margin::Transparent,
                                  {rendered.left, rendered.top});
    }

    void PaintEmoji(const PlacedGlyph& glyph) {
        const float side = glyph.size * kEmojiSize;
        // At least one pixel, so that tiny text still asks for a valid size.
        const int pixels = std::clamp(int(std::lround(RasterSize(side))), 1, kLargestEmoji);
        const Atlas::Key key{Atlas::Content::Emoji, {int(glyph.index), pixels}};
        const Atlas::Region* region = surface_.atlas.Find(key);
        if (!region) {
            region = &surface_.atlas.Add(key, Fonts::RenderEmoji(glyph.index).Resized(glm::ivec2(pixels)),
                                         Atlas::Margin::Transparent);
        }
        Placement at = placement_;
        // Centres the square in the glyph's advance and lowers it below the baseline. At text size
        // 100 with an advance of 120, the side is 114 and the shift to the right is 3.
        at.origin = placement_.ToTarget(Pen(glyph, {(glyph.advance - side) / 2, -glyph.size * kEmojiDrop}));
        Vec2 zoom = side * placement_.pixelsPerUnit / float(pixels);
        if (placement_.isAtRest && pixels < kLargestEmoji) {
            at.origin = glm::round(at.origin);
            zoom = {1, 1};
        }
        // White leaves the emoji its own colours; only the text's opacity applies.
        PaintRegion(at, *region, {0, 0}, zoom, Faded({1, 1, 1, 1}));
    }

    void PaintRegion(const Placement& at, const Atlas::Region& region, Vec2 bottomLeft, Vec2 zoom, Color color) {
        if (region.size.x == 0) return;
        // Off the pixel grid, the soft edge reaches into the margin.
        const float bleed = at.isAtRest ? 0 : 0.5f;
        // The quad and its texels grow by the same half texel, so the glyph keeps its scale. This
        // relies on the transparent margin that glyphs and emoji are added with.
        const Vec2 low = region.topLeft - bleed, high = region.topLeft + region.size + bleed;
        surface_.Paint(at, {(bottomLeft - bleed) * zoom, (bottomLeft + region.size + bleed) * zoom},
                       {{low.x, high.y}, {high.x, low.y}}, color, color, region.texture);
    }

    Surface& surface_;
    const Placement& placement_;
    const TextLayout& layout_;
    const TextPaint& paint_;
};

}  // namespace

void PaintText(Surface& surface, const Placement& placement, const TextLayout& layout, const TextPaint& paint) {
    // The opacity of the text is a factor in each layer, backings and emoji included, so at zero
    // there is nothing to draw.
    if (placement.Scale() > 0 && paint.color.a * surface.state.tint.a > 0) {
        TextPainter(surface, placement, layout, paint).Paint();
    }
}

}  // namespace engine
