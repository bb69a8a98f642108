/*
 * Places the glyphs of a text in a box. Build takes the shaped text, picks a size, breaks the text
 * into lines, drops and shortens lines if the style asks for an ellipsis, and walks a pen along
 * each line to position the glyphs. Breaking and measuring are done at the style's full size
 * against a box enlarged to match, and the scale is applied to the finished glyphs.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"

namespace engine {
namespace {

// Fractions of the text size. Every font is set on Inter's line, so that a change of language moves nothing.
constexpr float kAscent = 0.969f;
constexpr float kLineHeight = 1.21f;
// The empty part of a line may stick out of the box.
constexpr float kLeading = kLineHeight - 1;
constexpr float kTolerance = 0.01f;

using Items = std::span<const ShapedText::Item>;

struct Line {
    Items items;
    float width = 0;  // without trailing spaces
    float size = 0;   // of its largest glyph
};

// A text broken into lines, measured at its full size.
struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

Line MakeLine(Items items, float defaultSize) {
    // An empty line takes the default size, so that a blank line still has a height.
    Line line{items, 0, items.empty() ? defaultSize : 0};
    float pen = 0;
    for (const ShapedText::Item& item : items) {
        pen += item.glyph.advance;
        if (!item.isSpace) line.width = pen;
        line.size = std::max(line.size, item.glyph.size);
    }
    return line;
}

Vec2 SizeOf(const std::vector<Line>& lines, const TextStyle& style) {
    Vec2 size{0, 0};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // Line spacing does not count after the last line: two lines of size 20 at spacing 1.5
        // take 36.3 + 24.2 = 60.5.
        size.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : style.lineSpacing);
    }
    return size;
}

Paragraphs BreakLines(Items items, const TextStyle& style, float width) {
    Paragraphs result;
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        result.lines.push_back(MakeLine(items.subspan(start, end - start), style.size));
        start = next;
        pen = 0;
        return next;
    };
    // Fills each line as far as it goes. For "abc defg" with glyphs 10 wide and a width of 50, the
    // e reaches 60, so the line ends at the break before the d, and `at` goes back there to
    // measure the d again.
    for (std::size_t at = 0; at < items.size();) {
        const ShapedText::Item& item = items[at];
        if (item.mayBreakBefore) lastBreak = at;
        pen += item.glyph.advance;
        if (item.isNewline) {
            // The newline itself belongs to neither line. One at the end of the text leaves an
            // empty last line.
            at = endLine(at, at + 1);
        } else if (style.wrap && !item.isSpace && at > start && pen > width + kTolerance) {
            // Without a break since the line began, a word is cut here. The test for at > start
            // gives a wrapped line at least one item, which keeps the loop moving even at width 0.
            result.splitsWord |= lastBreak <= start;
            const std::size_t end = lastBreak > start ? lastBreak : at;
            at = endLine(end, end);
        } else {
            ++at;
        }
    }
    endLine(items.size(), items.size());
    result.size = SizeOf(result.lines, style);
    return result;
}

bool FitsHeight(const Paragraphs& text, const TextStyle& style, float height) {
    // The leading may hang out of the box: at size 20, a single line is 24.2 high but fits in 20.
    return text.size.y - style.size * kLeading <= height + kTolerance;
}

bool Fits(const Paragraphs& text, const TextStyle& style, Vec2 box) {
    return text.size.x <= box.x + kTolerance && FitsHeight(text, style, box.y);
}

// Sizes go down in whole units, so that a changing number does not shiver and few sizes have to be rasterised.
float LargestFittingSize(Items items, const TextStyle& style, Vec2 box) {
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    for (float size = style.size; size > smallest; size = std::ceil(size) - 1) {
        // Rather than scale the glyphs down, this scales the box up: trying 12 for a style of 24
        // turns a width of 100 into 200.
        const Vec2 room = box * (style.size / size);
        const Paragraphs text = BreakLines(items, style, room.x);
        if (!text.splitsWord && Fits(text, style, room)) return size;
    }
    // This size has not been measured, so the text may still not fit.
    return smallest;
}

// Returns whether lines were dropped.
bool DropLinesBelow(Paragraphs& text, const TextStyle& style, float height) {
    const std::size_t before = text.lines.size();
    while (text.lines.size() > 1 && !FitsHeight(text, style, height)) {
        text.lines.pop_back();
        text.size = SizeOf(text.lines, style);
    }
    return text.lines.size() < before;
}

std::vector<ShapedText::Item> EndWithEllipsis(Items items, const TextStyle& style, float width) {
    ShapedText::Item dots = ShapedText::Of("…", style)->items.front();
    std::vector<ShapedText::Item> kept;
    // The dots claim their width first. If nothing fits beside them, they are left alone on the
    // line.
    float pen = dots.glyph.advance;
    for (const ShapedText::Item& item : items) {
        if ((pen += item.glyph.advance) > width) break;
        kept.push_back(item);
    }
    while (!kept.empty() && kept.back().isSpace) kept.pop_back();
    if (!kept.empty()) dots.glyph.character = kept.back().glyph.character;
    kept.push_back(dots);
    return kept;
}

// Where a length starts in its room, for the first, middle and last value of an alignment.
float Aligned(auto alignment, float length, float room) {
    // The enum values 0, 1 and 2 put a length of 40 in a room of 100 at 0, 30 and 60.
    return (room - length) * 0.5f * float(alignment);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    Set(text, style, box);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    box = glm::max(box, Vec2(0, 0));
    // box_ starts at -1, which a clamped box cannot equal, so the first call builds even for an
    // empty text.
    if (box == box_ && style == style_ && text == text_) return;
    text_ = text;
    style_ = style;
    box_ = box;
    Build();
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    // Only the size may leave this statement: the lines view the shaped text, which is held just
    // until its end.
    return BreakLines(ShapedText::Of(text, style)->items, style, width).size;
}

std::string TextLayout::PlainText(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text, {})) plain += span.text;
    return plain;
}

void TextLayout::Build() {
    const auto shaped = ShapedText::Of(text_, style_);
    characterCount_ = shaped->characterCount;
    fontSize_ = LargestFittingSize(shaped->items, style_, box_);
    const float scale = style_.size > 0 ? fontSize_ / style_.size : 1;
    Vec2 room = box_ / scale;

    Paragraphs text = BreakLines(shaped->items, style_, room.x);
    // Taken before lines are dropped, so that a text that gets cut still counts as overflowing.
    overflows_ = !Fits(text, style_, room);
    const bool isCut = style_.ellipsis && DropLinesBelow(text, style_, room.y);
    if (style_.ellipsis) text.size.x = std::min(text.size.x, room.x);
    // An unbounded side shrinks to the text, since aligning in infinite room would give no finite
    // positions. This has to follow the tests above, which need the real room.
    if (std::isinf(room.x)) room.x = text.size.x;
    if (std::isinf(room.y)) room.y = text.size.y;
    size_ = text.size * scale;
    lineCount_ = int(text.lines.size());

    glyphs_.clear();
    float top = Aligned(style_.verticalAlign, text.size.y, room.y);
    for (Line& line : text.lines) {
        // `line` may view this copy below, so it must live until the glyphs of the line are
        // placed.
        std::vector<ShapedText::Item> shortened;
        if (style_.ellipsis && (line.width > room.x + kTolerance || (isCut && &line == &text.lines.back()))) {
            shortened = EndWithEllipsis(line.items, style_, room.x);
            line = MakeLine(shortened, style_.size);
        }
        Vec2 pen{Aligned(style_.align, line.width, room.x), top + line.size * kAscent};
        for (const ShapedText::Item& item : line.items) {
            if (!item.isSpace) {
                PlacedGlyph& glyph = glyphs_.emplace_back(item.glyph);
                glyph.position = (pen + glyph.position) * scale;
                glyph.advance *= scale;
                glyph.size *= scale;
            }
            pen.x += item.glyph.advance;
        }
        top += line.size * kLineHeight * style_.lineSpacing;
    }
}

}  // namespace engine
