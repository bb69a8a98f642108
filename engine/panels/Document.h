#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/panels/Element.h"
#include "engine/panels/LayoutFile.h"
#include "engine/ui/Overlay.h"

namespace engine::panels {

// How large a document is drawn, and in front of what.
class PanelSettings : public Asset {
public:
    static void Describe(TypeBuilder<PanelSettings>& type);

    // The canvas counts as a screen three inches wide.
    static constexpr float kCanvasDpi = 240;

    // Panel units to the inch: the more, the smaller everything is.
    float referenceDpi = 160;
    // Among the canvases.
    int sortingOrder = 0;
};

// Shows a tree of elements over the whole screen, and brings it the pointer, the keys and its schedules. It works with
// or without an event system. Each time it is enabled it makes a new tree, from its layout file if it has one; when it
// is disabled the tree is disposed of.
class Document final : public Overlay {
public:
    static void Describe(TypeBuilder<Document>& type);

    ~Document() override;

    PanelSettings settings;
    const std::shared_ptr<const LayoutFile>& Layout() const { return layout_; }
    void SetLayout(std::shared_ptr<const LayoutFile> layout);

    // It fills the screen and lets the pointer through. Null while the document is not live.
    const ElementPtr& Root() const { return root_; }

    // Brings every element's Resolved() up to date. Drawing and picking do so themselves.
    void UpdateLayout() const;
    // The topmost element that takes the pointer at a point of the canvas, or null.
    ElementPtr Pick(Vec2 point) const;

    void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const override;
    bool Covers(Vec2 point) const override { return Pick(point) != nullptr; }
    std::vector<Part> Parts() const override;
    bool Reveal(std::string_view text) override;

private:
    void OnEnable() override;
    void OnDisable() override { DropTree(); }
    void OnLateUpdate() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void BuildTree();
    void DropTree();
    void Focus(Ref<Element> element);
    static Element* ClickTarget(Element* hit);
    static Element* PickIn(Element& element, Vec2 point);
    static void DrawTree(const Element& element, Batcher& batcher);
    void CollectParts(Element& element, const std::string& path, std::vector<Part>& parts) const;

    std::shared_ptr<const LayoutFile> layout_;
    // Holds the root, and pop-ups after it.
    ElementPtr tree_;
    ElementPtr root_;
    Ref<Element> hit_, pressed_, dragged_, focused_;
};

}  // namespace engine::panels
