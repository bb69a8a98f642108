#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

template <class T>
class TypeBuilder;

// The rectangle of an interface node within its parent's. The node's local position counts from its anchor, and
// its Position() is where its pivot is on the canvas. A node without this component fills its parent.
class RectTransform final : public Component {
public:
    // As a width or height: as much as the parent offers or, in a row or column, as the content needs.
    static constexpr float kAuto = -1;

    static void Describe(TypeBuilder<RectTransform>& type);
    // The node's own, added if it has none yet.
    static Ref<RectTransform> Of(const Ref<Node>& node);

    // Any interface node's rectangle: around its pivot, and as upright bounds on the canvas.
    static Rect LocalRectOf(const Node& node);
    static Rect CanvasRectOf(const Node& node);
    const Rect& LocalRect() const { return rect_; }
    Rect CanvasRect() const { return CanvasRectOf(*GetNode()); }

    // The size that the node has now, and the size that it asks for.
    Vec2 Size() const { return rect_.Size(); }
    Vec2 WantedSize() const { return wanted_; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, wanted_.y}); }
    void SetHeight(float height) { SetSize({wanted_.x, height}); }

    Vec2 AnchoredPosition() const { return GetNode()->LocalPosition(); }
    void SetAnchoredPosition(Vec2 position);

    // Anchors are shares of the parent, after the insets are taken off it. Two that differ stretch the node.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    const Insets& GetInsets() const { return insets_; }
    void SetInsets(Insets insets);

    // In a row or column: this node's share of the spare length, and whether it is left where its anchors put it.
    float Grow() const { return grow_; }
    void SetGrow(float grow);
    bool IgnoresLayout() const { return ignoresLayout_; }
    void SetIgnoresLayout(bool ignores);

private:
    friend class Canvas;
    friend class Layout;

    void OnCreate() override { Refresh(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    // Works out the rectangle of a node, with or without this component, and then those of its descendants.
    static void Place(Node& node, const Rect& parentRect);
    static void Place(Node& node);
    bool Resolve(const Rect& parentRect);
    void Refresh();
    void Changed();

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 wanted_{kAuto};
    Insets insets_;
    float grow_ = 0;
    bool ignoresLayout_ = false;

    // What the parent's layout has assigned, and the size to which the node's own layout has fitted it.
    std::optional<Rect> cell_;
    const Node* cellOwner_ = nullptr;
    Vec2 fitted_{kAuto};
    Rect rect_;
};

// The rectangle less a margin at each side.
inline Rect Inset(const Rect& rect, const Insets& by) {
    return {rect.min + Vec2(by.left, by.bottom), rect.max - Vec2(by.right, by.top)};
}

}  // namespace engine
