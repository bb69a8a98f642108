/*
 * Lays out an element tree in three walks, in the manner of CSS flexbox. ResolveStyle settles the
 * styles and drops old measurements, Arrange gives positions and sizes in panel units relative to
 * the parent, and Project turns these into canvas rectangles. The order matters: measuring reads
 * resolved styles, and projecting reads arranged sizes. Widths are settled before heights
 * throughout, because the height of wrapped text depends on its width. Hidden elements are skipped
 * by all three walks, together with what is below them.
 */
#include "engine/panels/FlexLayout.h"

#include <limits>

#include "engine/draw/Batcher.h"
#include "engine/panels/StyleSheet.h"

namespace engine::panels {
namespace {

// Stands for a room whose size depends on what is put into it.
constexpr float kOpen = std::numeric_limits<float>::infinity();
// Indices into Vec2, so one piece of code serves rows and columns; the cross axis is 1 minus the
// main one.
constexpr int kX = 0, kY = 1;

std::optional<float> ToUnits(const std::optional<Length>& length, float room) {
    if (!length) return std::nullopt;
    if (length->unit != Length::Unit::Percent) return length->value;
    // A percentage of an open room counts as not given, so callers fall back to the content's
    // size. In a room of 300, 50 percent gives 150.
    return room == kOpen ? std::nullopt : std::optional(length->value * room / 100);
}

Insets ToInsets(const Sides<Length>& sides) {
    // The open room makes percentages come out as 0 here, so margins, padding and borders take
    // effect only in other units.
    const auto units = [](const std::optional<Length>& side) { return ToUnits(side, kOpen).value_or(0); };
    return {units(sides.left), units(sides.top), units(sides.right), units(sides.bottom)};
}

Vec2 Before(const Insets& insets) {
    return {insets.left, insets.top};
}

Vec2 Total(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}

const Style& StyleOf(const Element& element) {
    return element.Resolved().style;
}

bool IsShown(const Element& element) {
    return StyleOf(element).displayed.value_or(true);
}

bool IsInFlow(const Element& element) {
    return IsShown(element) && !StyleOf(element).absolute.value_or(false);
}

int MainAxis(const Element& element) {
    // Children run in a column unless the style asks for a row.
    return StyleOf(element).flexDirection == Direction::Row ? kX : kY;
}

std::optional<float> GivenSize(const Element& element, int axis, float room) {
    return ToUnits(axis == kX ? StyleOf(element).width : StyleOf(element).height, room);
}

float Limited(const Element& element, int axis, float size, float room) {
    const Style& style = StyleOf(element);
    // The minimum is applied last and wins a conflict: size 50 with maximum 40 and minimum 60
    // gives 60. Without a minimum the result is at least 0.
    size = std::min(size, ToUnits(axis == kX ? style.maxWidth : style.maxHeight, room).value_or(kOpen));
    return std::max(size, ToUnits(axis == kX ? style.minWidth : style.minHeight, room).value_or(0));
}

// Where a length starts in its room, for Start, Center and End.
float Aligned(auto alignment, float spare) {
    // Relies on Start, Center and End having the values 0, 1 and 2: a spare of 40 gives 0, 20 or
    // 40. Other values start at 0. A negative spare lets centred content stick out equally on both
    // sides.
    return int(alignment) <= 2 ? spare * 0.5f * float(alignment) : 0;
}

void Inherit(Style& style, const Style& parent) {
    // Fills only the members that the element left unset. Parents are resolved before their
    // children, so a value travels down through several levels.
    const auto inherit = [&](auto... members) {
        ((style.*members = style.*members ? style.*members : parent.*members), ...);
    };
    inherit(&Style::visible, &Style::color, &Style::fontSize, &Style::bold, &Style::italic, &Style::wrapsText,
            &Style::textAlign);
}

void ConvertScreenLengths(Style& style, float screenWidth) {
    const auto convert = [screenWidth](std::optional<Length>& length) {
        // Turned into plain units here because ToUnits knows percentages of a room but not of the
        // screen. On a panel 800 wide, 10 becomes 80.
        if (length && length->unit == Length::Unit::ScreenWidth) length = length->value * screenWidth / 100;
    };
    for (auto* length : {&style.width, &style.height, &style.minWidth, &style.minHeight, &style.maxWidth,
                         &style.maxHeight, &style.borderRadius, &style.fontSize}) {
        convert(*length);
    }
    for (Sides<Length>* sides : {&style.offset, &style.margin, &style.padding, &style.borderWidth}) {
        for (auto* length : {&sides->left, &sides->top, &sides->right, &sides->bottom}) convert(*length);
    }
}

}  // namespace

struct FlexLayout::Item {
    Element* element;
    Insets margin;
    Align align;
    Vec2 size{0, 0};

    float Outer(int axis) const { return size[axis] + Total(margin)[axis]; }

    // The item's share of the room that is left over, or lacking.
    float Weight(int axis, bool grows) const {
        const Style& style = StyleOf(*element);
        if (grows) return style.flexGrow.value_or(0);
        // Shrinking is weighted by size, so large items give up more than small ones. In a column
        // an item shrinks only if it clips, since its content would otherwise spill out.
        return axis == kX || style.clips == true ? style.flexShrink.value_or(1) * size[axis] : 0;
    }

    static float Length(const Line& line, int axis) {
        float length = 0;
        for (const Item& item : line) length += item.Outer(axis);
        return length;
    }

    static float Thickness(const Line& line, int axis) {
        float thickness = 0;
        for (const Item& item : line) thickness = std::max(thickness, item.Outer(axis));
        return thickness;
    }

    // Grows or shrinks the items to fill the room. What one cannot take because of its limits goes to the others.
    static void Flex(Line& line, int axis, float room) {
        // An open room has no finite spare to hand out.
        if (room == kOpen) return;
        const bool grows = Length(line, axis) < room;
        std::vector<Item*> flexible;
        for (Item& item : line) {
            if (item.Weight(axis, grows) > 0) flexible.push_back(&item);
        }
        // Each round shares the spare by weight and drops the items that met a limit. Two items of
        // 100 with equal growth in a room of 300 both want 150; if the first may be only 120, the
        // next round gives the remaining 30 to the second, which ends at 180. It stops once nobody
        // meets a limit.
        for (bool hitLimit = true; hitLimit && !flexible.empty();) {
            const float spare = room - Length(line, axis);
            float weights = 0;
            for (const Item* item : flexible) weights += item->Weight(axis, grows);
            // Shrunken items can reach size 0 and so weight 0, which must not become a divisor.
            if (weights <= 0) return;
            hitLimit = std::erase_if(flexible, [&](Item* item) {
                const float wanted = item->size[axis] + spare * item->Weight(axis, grows) / weights;
                item->size[axis] = Limited(*item->element, axis, wanted, room);
                return item->size[axis] != wanted;
            });
        }
    }
};

void FlexLayout::Run(Element& root) {
    ResolveStyle(root);
    // The canvas divided by the scale is the root's size in panel units.
    Arrange(root, {0, 0}, Batcher::kCanvasSize / scale_);
    Project(root, {0, Batcher::kCanvasSize.y}, scale_, {{0, 0}, Batcher::kCanvasSize});
}

void FlexLayout::ResolveStyle(Element& element) {
    // The sheet is consulted only while no cached result exists; the element's own style is merged
    // on every pass, over the sheet's.
    if (!element.sheetStyle_) element.sheetStyle_ = sheet_.Resolve(element);
    Style& style = element.geometry_.style = *element.sheetStyle_;
    style.Merge(element.style);
    ConvertScreenLengths(style, Batcher::kCanvasSize.x / scale_);
    if (element.parent_) Inherit(style, StyleOf(*element.parent_));
    // Both caches depend on styles and content, so they hold for one pass only.
    element.naturalWidth_.reset();
    element.measured_.reset();
    // Descendants of a hidden element keep their old styles, so later steps must not measure or
    // place them.
    if (!IsShown(element)) return;
    for (const ElementPtr& child : element.children_) ResolveStyle(*child);
}

Insets FlexLayout::FrameOf(const Element& element) {
    const Insets border = ToInsets(StyleOf(element).borderWidth), padding = ToInsets(StyleOf(element).padding);
    return {border.left + padding.left, border.top + padding.top, border.right + padding.right,
            border.bottom + padding.bottom};
}

// The width that the element would take if nothing had to wrap.
float FlexLayout::NaturalWidth(Element& element) {
    if (element.naturalWidth_) return *element.naturalWidth_;
    // The element's own content counts as well as its children. In a row the children's outer
    // widths are added to it, in a column the widest wins: 50 and 70 make 120 or 70.
    float content = element.MeasureContent(kOpen).x;
    for (const ElementPtr& child : element.children_) {
        if (!IsInFlow(*child)) continue;
        const float own = Limited(*child, kX, GivenSize(*child, kX, kOpen).value_or(NaturalWidth(*child)), kOpen);
        const float outer = own + Total(ToInsets(StyleOf(*child).margin)).x;
        content = MainAxis(element) == kX ? content + outer : std::max(content, outer);
    }
    return *(element.naturalWidth_ = content + Total(FrameOf(element)).x);
}

float FlexLayout::HeightFor(Element& element, float width) {
    // Remembers the last width only. Measuring and arranging often ask for the same width, and
    // without this nested elements would be measured over and over.
    if (element.measured_ && element.measured_->x == width) return element.measured_->y;
    const Vec2 frame = Total(FrameOf(element));
    const float inner = std::max(width - frame.x, 0.f);
    const float height = std::max(element.MeasureContent(inner).y, ChildrenHeight(element, inner)) + frame.y;
    element.measured_ = {width, height};
    return height;
}

float FlexLayout::ChildrenHeight(Element& parent, float width) {
    float height = 0;
    // The height is open here, so percentage heights count as not given and a column neither grows
    // nor shrinks.
    for (const Line& line : MakeLines(parent, {width, kOpen})) {
        height += MainAxis(parent) == kX ? Item::Thickness(line, kY) : Item::Length(line, kY);
    }
    return height;
}

// An item with its width before any growing or shrinking.
FlexLayout::Item FlexLayout::MakeItem(Element& child, const Element& parent, Vec2 room) {
    const Style& style = StyleOf(child);
    Item item{&child, ToInsets(style.margin),
              style.alignSelf.value_or(StyleOf(parent).alignItems.value_or(Align::Stretch))};
    const float available = room.x - Total(item.margin).x;
    std::optional<float> width = GivenSize(child, kX, room.x);
    // In a column, stretching means filling the width, so it is settled here. Stretched heights in
    // a row must wait for ArrangeFlow, which knows the line's thickness.
    if (!width && MainAxis(parent) == kY && item.align == Align::Stretch) width = available;
    item.size.x = Limited(child, kX, width ? *width : std::min(NaturalWidth(child), available), room.x);
    return item;
}

std::vector<FlexLayout::Line> FlexLayout::MakeLines(Element& parent, Vec2 room) {
    const int axis = MainAxis(parent);
    const bool wraps = axis == kX && StyleOf(parent).flexWrap == true;
    std::vector<Line> lines(1);
    for (const ElementPtr& child : parent.children_) {
        if (!IsInFlow(*child)) continue;
        const Item item = MakeItem(*child, parent, room);
        // The check for an empty line lets an item wider than the room have a line to itself. The
        // 0.01 absorbs rounding, so items that fit exactly stay together.
        if (wraps && !lines.back().empty() && Item::Length(lines.back(), kX) + item.Outer(kX) > room.x + 0.01f) {
            lines.emplace_back();
        }
        lines.back().push_back(item);
    }
    for (Line& line : lines) {
        // Row widths must be final before HeightFor is asked, while a column can share out its
        // height only once the heights are known.
        if (axis == kX) Item::Flex(line, kX, room.x);
        for (Item& item : line) {
            const std::optional<float> given = GivenSize(*item.element, kY, room.y);
            item.size.y = Limited(*item.element, kY, given ? *given : HeightFor(*item.element, item.size.x), room.y);
        }
        if (axis == kY) Item::Flex(line, kY, room.y);
    }
    return lines;
}

void FlexLayout::Arrange(Element& element, Vec2 position, Vec2 size) {
    element.geometry_.position = position;
    element.geometry_.size = size;
    // An element that places its own children reports so, and the flow is skipped.
    if (element.ArrangeChildren(*this) || element.children_.empty()) return;
    const Insets frame = FrameOf(element);
    ArrangeFlow(element, Before(frame), glm::max(size - Total(frame), 0.f));
    for (const ElementPtr& child : element.children_) {
        // Absolute children get the full size, border and padding included, whereas the flow gets
        // only the room inside them.
        if (IsShown(*child) && !IsInFlow(*child)) ArrangeAbsolute(*child, size);
    }
}

void FlexLayout::ArrangeFlow(Element& parent, Vec2 origin, Vec2 room) {
    const int main = MainAxis(parent), cross = 1 - main;
    const Justify justify = StyleOf(parent).justifyContent.value_or(Justify::Start);
    std::vector<Line> lines = MakeLines(parent, room);
    for (Line& line : lines) {
        // A single line takes the whole cross room, so alignment works against the parent and not
        // against the tallest item.
        const float thickness = lines.size() == 1 ? room[cross] : Item::Thickness(line, cross);
        const float spare = room[main] - Item::Length(line, main);
        // Three items with 40 to spare get gaps of 20. Overflow gives no negative gaps, so items
        // never overlap because of them.
        const float gap =
            justify == Justify::SpaceBetween && line.size() > 1 ? std::max(spare, 0.f) / (line.size() - 1) : 0;
        float along = Aligned(justify, spare);
        for (Item& item : line) {
            if (cross == kY && item.align == Align::Stretch && !GivenSize(*item.element, kY, room.y)) {
                item.size.y = Limited(*item.element, kY, thickness - Total(item.margin).y, room.y);
            }
            const Sides<Length>& offset = StyleOf(*item.element).offset;
            Vec2 position = origin + Before(item.margin);
            // Moves the item alone: along is not changed, so its neighbours stay. Right and bottom
            // offsets have no effect in the flow.
            position += Vec2(ToUnits(offset.left, room.x).value_or(0), ToUnits(offset.top, room.y).value_or(0));
            position[main] += along;
            position[cross] += Aligned(item.align, thickness - item.Outer(cross));
            Arrange(*item.element, position, item.size);
            along += item.Outer(main) + gap;
        }
        origin[cross] += thickness;
    }
}

void FlexLayout::ArrangeAbsolute(Element& child, Vec2 room) {
    const Sides<Length>& offset = StyleOf(child).offset;
    const Insets margin = ToInsets(StyleOf(child).margin);
    Vec2 position{0, 0}, size{0, 0};
    // The x axis goes first, as the automatic height needs size.x.
    for (int axis : {kX, kY}) {
        const auto start = ToUnits(axis == kX ? offset.left : offset.top, room[axis]);
        const auto end = ToUnits(axis == kX ? offset.right : offset.bottom, room[axis]);
        const float available = room[axis] - start.value_or(0) - end.value_or(0) - Total(margin)[axis];
        std::optional<float> length = GivenSize(child, axis, room[axis]);
        // Two opposite offsets without a length stretch the child between them.
        if (!length && start && end) length = available;
        if (!length) length = axis == kX ? std::min(NaturalWidth(child), available) : HeightFor(child, size.x);
        size[axis] = Limited(child, axis, *length, room[axis]);
        // With only an end offset the child is pinned to that side: in a room of 200 with end 10
        // and size 50, available is 190 and the position 140.
        position[axis] = Before(margin)[axis] + (start || !end ? start.value_or(0) : available - size[axis]);
    }
    Arrange(child, position, size);
}

void FlexLayout::Project(Element& element, Vec2 parentTopLeft, float scale, const Rect& clip) {
    if (!IsShown(element)) return;
    Geometry& geometry = element.geometry_;
    // Panel y runs down and canvas y up, hence the minus. The element's own scale is left out
    // here, so it scales about its centre without moving it.
    const Vec2 centre = parentTopLeft + (geometry.position + geometry.size / 2.f) * Vec2(scale, -scale);
    geometry.scale = scale * geometry.style.scale.value_or(1);
    geometry.rect = Rect::FromCenter(centre, geometry.size * geometry.scale);
    const Insets frame = FrameOf(element);
    geometry.inner = {geometry.rect.min + Vec2(frame.left, frame.bottom) * geometry.scale,
                      geometry.rect.max - Vec2(frame.right, frame.top) * geometry.scale};
    geometry.clip = clip;

    const float border = ToInsets(geometry.style.borderWidth).top * geometry.scale;
    // Clipping applies to the children and not to the element itself, and nested clips can only
    // get smaller. The top border's width stands for all four sides.
    const Rect childClip = geometry.style.clips == true ? clip.Intersection(geometry.rect.Expanded(-border)) : clip;
    for (const ElementPtr& child : element.children_) {
        Project(*child, {geometry.rect.min.x, geometry.rect.max.y}, geometry.scale, childClip);
    }
}

}  // namespace engine::panels
