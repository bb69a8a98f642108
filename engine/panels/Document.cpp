/*
 * Keeps a tree of elements, lays it out, draws it and routes pointer, wheel and key input into it.
 * Drawing, picking and listing the parts each refresh the layout and then walk the tree by its
 * resolved rectangles; picking goes through children in the reverse of drawing order, so what is
 * drawn last is hit first. A press records what was hit and what would be clicked, and the later
 * click and drag handlers start from those records. Handlers may change the tree, so elements are
 * held by shared pointers while they are called.
 */
#include "engine/panels/Document.h"

#include <ranges>

#include "engine/core/Strings.h"
#include "engine/draw/Batcher.h"
#include "engine/panels/FlexLayout.h"
#include "engine/panels/ScrollView.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine::panels {
namespace {

// In canvas units.
constexpr float kWheelStep = 90;
// The floor for the divisor in UpdateLayout, so that a referenceDpi of zero or less still gives a
// finite, positive scale.
constexpr float kLowestDpi = 1;

bool IsDisplayed(const Element& element) {
    return element.Resolved().style.displayed.value_or(true);
}

bool IsVisible(const Element& element) {
    return element.Resolved().style.visible.value_or(true);
}

// Empty when the element lies wholly outside what its ancestors let be seen, for example when it
// is scrolled away.
Rect VisibleRect(const Element& element) {
    return element.Resolved().rect.Intersection(element.Resolved().clip);
}

// Colours may be given beyond their range, and then saturate.
Color Saturated(const std::optional<Color>& color) {
    return color ? Color{Clamp01(color->r), Clamp01(color->g), Clamp01(color->b), Clamp01(color->a)} : Color::Clear();
}

void DrawFrame(const Geometry& geometry, Batcher& batcher) {
    const Style& style = geometry.style;
    const auto onCanvas = [&](const std::optional<Length>& length) {
        return length.value_or(0).value * geometry.scale;
    };
    // A border alike on all four sides is drawn with the box and follows its radius. Otherwise the
    // box gets no border, and four straight strips are drawn after the image.
    const bool isUniform = style.borderWidth.IsUniform() && style.borderColor.IsUniform();
    batcher.DrawBox(geometry.rect, {.fill = Saturated(style.backgroundColor),
                                    .radius = onCanvas(style.borderRadius),
                                    .borderWidth = isUniform ? onCanvas(style.borderWidth.top) : 0,
                                    .borderColor = Saturated(style.borderColor.top)});
    if (style.backgroundImage) {
        batcher.DrawSprite(*style.backgroundImage, geometry.rect, style.imageTint.value_or(Color::White()));
    }
    if (isUniform) return;
    // Canvas y runs upwards, so the top strip hangs from max.y. Top and bottom come last and cover
    // the ends of the side strips at the corners.
    const auto [min, max] = geometry.rect;
    batcher.DrawRect({min, {min.x + onCanvas(style.borderWidth.left), max.y}}, Saturated(style.borderColor.left));
    batcher.DrawRect({{max.x - onCanvas(style.borderWidth.right), min.y}, max}, Saturated(style.borderColor.right));
    batcher.DrawRect({{min.x, max.y - onCanvas(style.borderWidth.top)}, max}, Saturated(style.borderColor.top));
    batcher.DrawRect({min, {max.x, min.y + onCanvas(style.borderWidth.bottom)}}, Saturated(style.borderColor.bottom));
}

// Starts with the element itself and climbs; null if it is given null or if nothing up to the top
// passes the test.
template <class Test>
Element* Nearest(Element* element, Test test) {
    while (element && !test(*element)) element = element->Parent();
    return element;
}

}  // namespace

void PanelSettings::Describe(TypeBuilder<PanelSettings>& type) {
    type.Field("referenceDpi", &PanelSettings::referenceDpi).Field("sortingOrder", &PanelSettings::sortingOrder);
}

void Document::Describe(TypeBuilder<Document>& type) {
    type.Field("settings", &Document::settings).Property("layout", [](Document& document, std::string_view name) {
        document.SetLayout(LayoutFile::Find(name));
        if (!document.Layout()) throw std::invalid_argument(fmt::format("there is no panel layout \"{}\"", name));
    });
}

Document::~Document() {
    DropTree();
}

void Document::SetLayout(std::shared_ptr<const LayoutFile> layout) {
    layout_ = std::move(layout);
    // A live document is rebuilt at once, which disposes of the elements of the old tree;
    // otherwise the layout waits for OnEnable.
    if (tree_) BuildTree();
}

void Document::OnEnable() {
    SetSortingOrder(settings.sortingOrder);
    BuildTree();
}

void Document::BuildTree() {
    DropTree();
    tree_ = std::make_shared<Element>("document");
    root_ = tree_->Add<Element>("root");
    root_->style.height = Length::Percent(100);
    tree_->pickable = root_->pickable = false;
    if (layout_) layout_->Build(*root_);
}

// Does no harm when there is no tree, as when the destructor follows a disable. The focus goes
// first, while its element still exists to lose the class, and tree_ is already null while the old
// tree is being disposed of.
void Document::DropTree() {
    Focus({});
    root_.reset();
    if (const ElementPtr tree = std::exchange(tree_, nullptr)) tree->Dispose();
}

void Document::OnLateUpdate() {
    SetSortingOrder(settings.sortingOrder);
    if (focused_ && focused_->EnabledInHierarchy()) focused_->shared_from_this()->OnKeys();
    if (!tree_) return;
    // Select returns a list of its own, so a schedule may add or remove elements during the loop.
    // The check of the root skips those that an earlier schedule took out, and all the rest if the
    // tree itself was replaced.
    for (const ElementPtr& element : tree_->Select({}, {})) {
        if (!element->schedules_.empty() && &element->Root() == tree_.get()) element->RunSchedules();
    }
}

void Document::UpdateLayout() const {
    if (!tree_) return;
    // Canvas units to the panel unit: with the default referenceDpi of 160 it is 240 / 160 = 1.5.
    const float scale = PanelSettings::kCanvasDpi / std::max(kLowestDpi, settings.referenceDpi);
    FlexLayout(layout_ ? layout_->Sheet() : StyleSheet::Default(), scale).Run(*tree_);
}

void Document::Draw(Batcher& batcher, const Rect&, const CanvasState&) const {
    UpdateLayout();
    // The resolved rectangles are already in canvas coordinates, so no further transform may
    // apply.
    batcher.SetTransform(Mat4(1));
    if (tree_) DrawTree(*tree_, batcher);
}

void Document::DrawTree(const Element& element, Batcher& batcher) {
    const Geometry& geometry = element.Resolved();
    if (!IsDisplayed(element) || geometry.clip.IsEmpty()) return;
    const Batcher::Scope scope(batcher);
    batcher.Clip(geometry.clip);
    batcher.Tint(Color::White().WithAlpha(Clamp01(geometry.style.opacity.value_or(1))));
    // An element that is invisible or out of sight draws nothing itself, but its children are
    // still visited, as they may be visible or lie outside its rectangle.
    const bool isSeen = IsVisible(element) && !VisibleRect(element).IsEmpty();
    if (isSeen) {
        DrawFrame(geometry, batcher);
        element.DrawContent(batcher);
    }
    for (const ElementPtr& child : element.children_) DrawTree(*child, batcher);
    if (isSeen) element.DrawOverChildren(batcher);
}

ElementPtr Document::Pick(Vec2 point) const {
    UpdateLayout();
    Element* hit = tree_ ? PickIn(*tree_, point) : nullptr;
    return hit ? hit->shared_from_this() : nullptr;
}

// Only the clip is tested before going down, so a child that sticks out of its parent's rectangle
// can still be hit. An element that is invisible or not pickable is passed over, but its children
// are not.
Element* Document::PickIn(Element& element, Vec2 point) {
    if (!IsDisplayed(element) || !element.Resolved().clip.Contains(point)) return nullptr;
    for (auto child = element.children_.rbegin(); child != element.children_.rend(); ++child) {
        if (Element* hit = PickIn(**child, point)) return hit;
    }
    return element.pickable && IsVisible(element) && element.Resolved().rect.Contains(point) ? &element : nullptr;
}

// The nearest listener decides alone: if it is disabled the result is null, and the click does not
// pass to a listener further up.
Element* Document::ClickTarget(Element* hit) {
    Element* target = Nearest(hit, [](const Element& element) { return element.WantsClicks(); });
    return target && target->EnabledInHierarchy() ? target : nullptr;
}

void Document::Focus(Ref<Element> element) {
    if (focused_) focused_->RemoveClass("focused");
    focused_ = std::move(element);
    if (focused_) focused_->AddClass("focused");
}

void Document::OnPointerDown(const PointerEvent& event) {
    // Clears the pressed look that an earlier press may have left, before pressed_ is overwritten.
    OnPointerUp(event);
    ElementPtr element = Pick(event.position);
    hit_ = element.get();
    pressed_ = ClickTarget(element.get());
    Focus({});
    if (pressed_) pressed_->AddClass("pressed");
    // The parent is read after the handler has run, so a handler that takes its element out of the
    // tree ends the climb there.
    for (; element; element = element->Parent() ? element->Parent()->shared_from_this() : nullptr) {
        if (element->EnabledInHierarchy()) element->pointerDown();
    }
}

void Document::OnPointerUp(const PointerEvent&) {
    // Only the look is undone. pressed_ stays set, because OnPointerClick compares against it.
    if (pressed_) pressed_->RemoveClass("pressed");
}

void Document::OnPointerClick(const PointerEvent& event) {
    // Press and release need not hit the same element, only lead to the same target: going down on
    // a button's label and up on its edge is still a click.
    if (!pressed_ || pressed_ != ClickTarget(Pick(event.position).get())) return;
    Focus(pressed_);
    // The handler may take its element out of the tree.
    pressed_->shared_from_this()->OnClick(event.position);
}

void Document::OnBeginDrag(const PointerEvent& event) {
    const Vec2 direction = event.position - event.pressPosition;
    // The search starts from what was hit and not from pressed_, so a drag that begins on a button
    // can still move the scroll view around it.
    dragged_ = Nearest(hit_.Get(), [&](const Element& element) {
        return element.WantsDrag(direction) && element.EnabledInHierarchy();
    });
    OnPointerUp(event);
}

void Document::OnDrag(const PointerEvent& event) {
    if (dragged_) dragged_->shared_from_this()->OnDrag(event.position, event.delta);
}

void Document::OnEndDrag(const PointerEvent&) {
    // dragged_ is emptied before the call, so the handler already finds the drag over.
    if (const Ref<Element> dragged = std::exchange(dragged_, {})) dragged->OnDragEnd();
}

void Document::OnWheel(float notches) {
    Element* target = Nearest(Pick(Input::PointerPosition()).get(), [](const Element& element) {
        return dynamic_cast<const Scrollable*>(&element) && element.WantsDrag({0, 1});
    });
    // The wheel acts as a drag: one notch of +1 gives a delta of -90, as if the content were
    // pulled down by 90 canvas units.
    if (target) target->OnDrag(Input::PointerPosition(), {0, -notches * kWheelStep});
}

std::vector<Overlay::Part> Document::Parts() const {
    UpdateLayout();
    std::vector<Part> parts;
    if (tree_) CollectParts(*tree_, {}, parts);
    return parts;
}

void Document::CollectParts(Element& element, const std::string& above, std::vector<Part>& parts) const {
    if (!IsDisplayed(element)) return;
    // Unnamed elements add nothing to the path: "play" inside an unnamed box inside "menu" is
    // "menu/play".
    const std::string path = element.Name().empty() ? above : above + (above.empty() ? "" : "/") + element.Name();
    // Marks where this subtree's parts begin, so that a clickable element below can take the first
    // text found in it as its own.
    const std::size_t first = parts.size();
    const Rect rect = VisibleRect(element);
    const bool isSeen = IsVisible(element) && !rect.IsEmpty();
    // Gives the visible centre only if a pick there lands on this element or a descendant; nothing
    // if something else covers it or the pointer passes through.
    const auto reach = [&]() -> std::optional<Vec2> {
        const Element* hit = Nearest(PickIn(*tree_, rect.Center()), [&](const Element& e) { return &e == &element; });
        return hit ? std::optional(rect.Center()) : std::nullopt;
    };

    if (isSeen && !IsBlank(element.ShownText()) && !element.HasClass("glyph")) {
        const bool isDeaf = !element.EnabledInHierarchy();
        parts.push_back({path, element.ShownText(), false, isDeaf ? std::nullopt : reach()});
    }
    for (const ElementPtr& child : element.children_) CollectParts(*child, path, parts);
    // True only for an element that listens for clicks itself and is enabled along with all its
    // ancestors.
    if (isSeen && ClickTarget(&element) == &element) {
        parts.push_back({path, first < parts.size() ? parts[first].text : "", true, reach()});
    }
}

bool Document::Reveal(std::string_view text) {
    if (!tree_) return false;
    UpdateLayout();
    for (const ElementPtr& element : tree_->Select({}, {})) {
        // The text must match exactly, and an element is passed over if it or any ancestor is not
        // displayed. The first match in tree order wins.
        if (element->ShownText() != text || Nearest(element.get(), std::not_fn(IsDisplayed))) continue;
        if (ScrollView* view = element->FindAncestor<ScrollView>()) view->ScrollTo(element.get());
        return true;
    }
    return false;
}

}  // namespace engine::panels
