/*
 * Flattens the live canvases and the nodes below them into one list of items, used for both
 * drawing and hit testing. Items flushes the layout first, then collects from each outermost
 * canvas downwards and sorts by canvas order. DrawAll walks the list forwards, so later items
 * cover earlier ones, and HitTest walks it backwards, so the topmost answers first. Canvases,
 * groups and masks take part by altering the state that is handed down the tree.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Static.h"
#include "engine/draw/Batcher.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

// Room for shadows, glows and text that spills, when deciding that something is out of view.
constexpr float kOverhang = 96;

Static<std::vector<Ref<Canvas>>> liveCanvases;

// Lists the sibling indices from the root down. Vectors compare element by element, so {0, 2}
// sorts before {0, 2, 1}, and that before {1}: parents first, then siblings in order.
std::vector<int> PlaceInTree(const Node& node) {
    std::vector<int> place = node.Parent() ? PlaceInTree(*node.Parent()) : std::vector<int>();
    place.push_back(node.SiblingIndex());
    return place;
}

std::vector<Node*> Roots() {
    std::vector<Node*> roots;
    for (const auto& canvas : *liveCanvases) {
        if (!canvas) continue;
        const auto parent = canvas->GetNode()->Parent();
        // A canvas below another is reached by Collect from the outer one; listing it here as well
        // would collect it twice.
        if (!parent || !parent->FindInParents<Canvas>()) roots.push_back(canvas->GetNode().Get());
    }
    std::ranges::sort(roots, {}, [](const Node* root) { return PlaceInTree(*root); });
    return roots;
}

// `rect` and `state` are copies, so what a node changes reaches its children but not its siblings.
void Collect(Node& node, Rect rect, CanvasState state, std::vector<CanvasItem>& items) {
    const std::size_t first = items.size();
    bool handlesPointer = false, hasGraphic = false;
    for (const auto& component : node.ComponentSpan()) {
        if (const auto* transform = dynamic_cast<const RectTransform*>(component.get())) {
            rect = transform->LocalRect();
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            hasGraphic = true;
            if (graphic->Enabled()) items.push_back({.node = &node, .graphic = graphic});
        } else if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) {
            if (element->Enabled()) element->Affect(state);
            // A disabled canvas drops what its node has added so far and returns before the
            // children, which hides the whole branch.
            if (!element->Enabled() && dynamic_cast<const Canvas*>(element)) return items.resize(first);
            handlesPointer |= dynamic_cast<const PointerHandler*>(element) != nullptr;
        }
    }
    // Gives a node without a graphic an area that can be hit but is not drawn. A disabled graphic
    // still counts as one, so it leaves no such area behind.
    if (handlesPointer && !hasGraphic) items.push_back({.node = &node});
    // Filled in after the loop, because a later component may still change the rect or the state.
    for (CanvasItem& item : std::span(items).subspan(first)) {
        item.rect = rect;
        item.state = state;
        item.takesTaps = state.takesTaps &&
                         (!item.graphic || item.graphic->hitTest.value_or(handlesPointer || item.graphic->IsSolid()));
    }
    for (const auto& child : node.ChildSpan()) {
        // A child without a RectTransform gets a rect of its parent's size, centred on its own
        // origin.
        if (child->Active()) Collect(*child, Rect::FromCenter({0, 0}, rect.Size()), state, items);
    }
}

void Draw(const CanvasItem& item, Batcher& batcher) {
    Batcher::Scope scope(batcher);
    batcher.Clip(item.state.clip);
    batcher.SetTransform(item.node->WorldMatrix());
    if (item.graphic->StaysInRect() && !batcher.IsVisible(item.rect.Expanded(kOverhang))) return;
    batcher.Translate({0, -item.state.sink});
    batcher.Tint(item.state.tint);
    item.graphic->Draw(batcher, item.rect, item.state);
}

}  // namespace

bool CanvasItem::Contains(Vec2 point) const {
    if (!state.clip.Contains(point)) return false;
    const Mat4& matrix = node->WorldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // A node scaled to zero has no inverse, so that is ruled out first. At scale 2 and position
    // (100, 50), the point (110, 50) becomes (5, 0) in the node's space.
    return glm::determinant(axes) != 0 && rect.Contains(glm::inverse(axes) * (point - Vec2(matrix[3]))) &&
           (!graphic || graphic->Covers(point));
}

Rect CanvasItem::VisibleRect() const {
    return RectTransform::CanvasRectOf(*node).Intersection(state.clip);
}

std::vector<CanvasItem> Canvas::Items() {
    Layout::Flush();
    std::vector<CanvasItem> items;
    for (Node* root : Roots()) Collect(*root, RectTransform::LocalRectOf(*root), {}, items);
    // Must be stable, to keep tree order among items of equal order.
    std::ranges::stable_sort(items, {}, [](const CanvasItem& item) { return item.state.order; });
    return items;
}

void Canvas::DrawAll(Batcher& batcher) {
    for (const CanvasItem& item : Items()) {
        if (item.graphic && item.state.tint.a > 0) Guard("drawing the interface", [&] { Draw(item, batcher); });
    }
}

Ref<Node> Canvas::HitTest(Vec2 point, const std::vector<CanvasItem>& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Without a current event system, only independent items can be hit; others let the point
        // through to what lies beneath.
        if (item->takesTaps && (item->state.independent || EventSystem::Current()) && item->Contains(point))
            return item->node;
    }
    return {};
}

void Canvas::Affect(CanvasState& state) const {
    // A nested canvas replaces the order and drops the masks above it, but keeps the inherited
    // tint and tap setting.
    state.order = sortingOrder;
    state.independent |= independent;
    state.clip = CanvasState().clip;
}

void Canvas::OnEnable() {
    liveCanvases->push_back(this);
    RectTransform::Of(GetNode());
}

void Canvas::OnDisable() {
    std::erase_if(*liveCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

void Canvas::OnParentChanged() {
    RectTransform::Place(*GetNode());
}

void CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. One group that does not block taps
    // switches them off for everything below it.
    state.tint.a *= Clamp01(alpha);
    state.takesTaps &= blocksTaps;
}

void Mask::Affect(CanvasState& state) const {
    // Intersecting means that a mask inside another can only narrow the view.
    state.clip = state.clip.Intersection(RectTransform::CanvasRectOf(*GetNode()));
}

}  // namespace engine
