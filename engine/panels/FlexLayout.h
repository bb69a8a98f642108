#pragma once

#include <vector>

#include "engine/panels/Element.h"

namespace engine::panels {

class StyleSheet;

// One pass that styles, sizes and places a tree of elements. Lengths are in panel units.
class FlexLayout {
public:
    // `scale` is canvas units to the panel unit.
    FlexLayout(const StyleSheet& sheet, float scale) : sheet_(sheet), scale_(scale) {}

    // The root fills the canvas.
    void Run(Element& root);

    // For elements that place their own children.
    void ResolveStyle(Element& element);
    float HeightFor(Element& element, float width);
    void Arrange(Element& element, Vec2 position, Vec2 size);
    // Border and padding.
    static Insets FrameOf(const Element& element);

private:
    struct Item;
    using Line = std::vector<Item>;

    float NaturalWidth(Element& element);
    float ChildrenHeight(Element& parent, float width);
    std::vector<Line> MakeLines(Element& parent, Vec2 room);
    Item MakeItem(Element& child, const Element& parent, Vec2 room);
    void ArrangeFlow(Element& parent, Vec2 origin, Vec2 room);
    void ArrangeAbsolute(Element& child, Vec2 room);
    void Project(Element& element, Vec2 parentTopLeft, float scale, const Rect& clip);

    const StyleSheet& sheet_;
    float scale_;
};

}  // namespace engine::panels
