#pragma once

#include <map>

#include "engine/panels/Element.h"

namespace engine::panels {

// What is scrolled up and down by dragging and by the wheel, and shows a thin bar while it has more than fits.
class Scrollable : public Element {
public:
    // In panel units; positive brings later content into view.
    virtual void ScrollBy(float distance) = 0;

protected:
    using Element::Element;

    // The part that is in view, as fractions of the whole.
    float viewFrom_ = 0, viewTo_ = 1;

private:
    bool WantsDrag(Vec2) const override { return viewTo_ - viewFrom_ < 1; }
    void OnDrag(Vec2, Vec2 delta) override { ScrollBy(delta.y / Resolved().scale); }
    void DrawOverChildren(Batcher& batcher) const override;
};

// A column of children that may be taller than its room.
class ScrollView : public Scrollable {
public:
    ScrollView();

    float Offset() const { return offset_; }
    void ScrollBy(float distance) override { offset_ += distance; }
    // Brings a descendant to the top at the next layout, as far as the content allows.
    void ScrollTo(Ref<Element> descendant) { target_ = std::move(descendant); }

private:
    bool ArrangeChildren(FlexLayout& layout) override;

    float offset_ = 0;
    Ref<Element> target_;
};

// A long list of rows of any height, of which only those in view exist.
class ListView : public Scrollable {
public:
    ListView() : Scrollable("list-view") {}

    std::function<int()> countItems;
    std::function<ElementPtr()> makeItem;
    std::function<void(Element& row, int index)> bindItem;

    // These take effect at the next layout.
    void RefreshItems();
    void ScrollToItem(int index);
    void ScrollBy(float distance) override { offset_ += distance; }

private:
    bool ArrangeChildren(FlexLayout& layout) override;
    Element& Row(int index, FlexLayout& layout);

    // The first row in view, and how much of it is scrolled away.
    int first_ = 0;
    float offset_ = 0;
    std::map<int, ElementPtr> rows_;
    std::vector<ElementPtr> spareRows_;
};

}  // namespace engine::panels
