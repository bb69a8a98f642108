/*
 * Works out the rectangles of interface nodes from the top down. Setters that affect the rectangle
 * store their value and call Refresh, which resolves the node and walks on to its descendants;
 * Changed also tells the layouts around it. A cell assigned by a layout takes the place of the
 * parent's rectangle and of the anchors. Origins are in the parent's space, while rect_ lies
 * around the node's own pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr Rect kScreenRect{{0, 0}, Screen::kSize};

Rect Centred(const Rect& rect) {
    return Rect::FromCenter({0, 0}, rect.Size());
}

// Nothing for a node that is outside the interface.
std::optional<Rect> FindRect(const Node* node) {
    if (!node) return std::nullopt;
    if (const auto transform = node->Find<RectTransform>()) return transform->LocalRect();
    // Ancestors are asked before the node's own canvas, so a nested canvas without a RectTransform
    // fills what surrounds it, and only an outermost one takes the screen.
    if (const auto outer = FindRect(node->Parent().Get())) return Centred(*outer);
    if (node->Find<Canvas>()) return Centred(kScreenRect);
    return std::nullopt;
}

Rect ParentRect(const Node& node) {
    return FindRect(node.Parent().Get()).value_or(kScreenRect);
}

}  // namespace

Ref<RectTransform> RectTransform::Of(const Ref<Node>& node) {
    if (auto existing = node->Find<RectTransform>()) return existing;
    auto added = node->Add<RectTransform>();
    added->Refresh();
    return added;
}

Rect RectTransform::LocalRectOf(const Node& node) {
    return FindRect(&node).value_or(Rect{});
}

Rect RectTransform::CanvasRectOf(const Node& node) {
    const Rect local = LocalRectOf(node);
    const Mat4& matrix = node.WorldMatrix();
    // Upright bounds of a turned box: each side adds its share along both canvas axes, so 100 by
    // 20 turned a quarter becomes 20 by 100.
    const Vec2 size = glm::abs(Vec2(matrix[0])) * local.Width() + glm::abs(Vec2(matrix[1])) * local.Height();
    return Rect::FromCenter(node.ToWorld(Vec3(local.Center(), 0)), size);
}

void RectTransform::SetSize(Vec2 size) {
    if (std::exchange(wanted_, size) != size) Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode()->SetLocalPosition({position, GetNode()->LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refresh();
}

void RectTransform::SetInsets(Insets insets) {
    insets_ = insets;
    Refresh();
}

void RectTransform::SetGrow(float grow) {
    grow_ = grow;
    Changed();
}

void RectTransform::SetIgnoresLayout(bool ignores) {
    ignoresLayout_ = ignores;
    // The old cell would otherwise keep overriding the anchors.
    cell_.reset();
    Changed();
}

void RectTransform::OnParentChanged() {
    // A cell holds only under the parent for which it was assigned.
    if (cellOwner_ != GetNode()->Parent().Get()) cell_.reset();
    Refresh();
}

void RectTransform::OnChildrenChanged() {
    // A new child is the last one, and must sit on its anchor before whoever added it gives it a position.
    const auto children = GetNode()->ChildSpan();
    if (!children.empty() && !children.back()->Find<RectTransform>()) Place(*children.back(), rect_);
}

void RectTransform::Place(Node& node) {
    Place(node, ParentRect(node));
}

void RectTransform::Place(Node& node, const Rect& parentRect) {
    Rect rect = Centred(parentRect);
    if (const auto transform = node.Find<RectTransform>()) {
        // Descendants depend on this rectangle alone, not on the origin, so if it is unchanged the
        // walk can stop here.
        if (!transform->Resolve(parentRect)) return;
        rect = transform->rect_;
    } else {
        node.SetOrigin({parentRect.Center(), 0});
    }
    if (const auto layout = node.Find<Layout>()) layout->MarkDirty();
    for (const auto& child : node.ChildSpan()) Place(*child, rect);
}

// Tells whether the rectangle changed.
bool RectTransform::Resolve(const Rect& parentRect) {
    const Rect room = Inset(cell_.value_or(parentRect), insets_);
    Vec2 size = room.Size();
    Vec2 origin = room.min + size * pivot_;
    // With a cell the loop is skipped and the node fills the cell less its insets. Otherwise, on
    // each axis, a fitted size comes first, then stretching anchors, then the wanted size, and
    // failing these the whole room. In a room from -100 to 100, anchors 0.25 and 0.75 with pivot
    // 0.5 give origin 0 and size 100.
    for (int axis = 0; axis < 2 && !cell_; ++axis) {
        const float stretch = anchorMax_[axis] - anchorMin_[axis];
        origin[axis] = room.min[axis] + size[axis] * (anchorMin_[axis] + stretch * pivot_[axis]);
        if (fitted_[axis] >= 0) {
            size[axis] = fitted_[axis];
        } else if (stretch > 0) {
            size[axis] *= stretch;
        } else if (wanted_[axis] >= 0) {
            size[axis] = wanted_[axis];
        }
    }
    // Insets wider than the room would leave a negative size.
    size = glm::max(size, Vec2(0));
    if (Vec2(GetNode()->Origin()) != origin) GetNode()->SetOrigin({origin, 0});
    const Rect rect{-size * pivot_, size * (1.f - pivot_)};
    return std::exchange(rect_, rect) != rect;
}

void RectTransform::Refresh() {
    // Without a node the values are only stored; OnCreate places the node later.
    if (GetNode()) Place(*GetNode());
}

void RectTransform::Changed() {
    Refresh();
    if (GetNode()) Layout::SizeChanged(*GetNode());
}

}  // namespace engine
