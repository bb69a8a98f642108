#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/panels/Style.h"

namespace engine {
class Batcher;
}

namespace engine::panels {

class Element;
using ElementPtr = std::shared_ptr<Element>;

// What the last layout made of an element.
struct Geometry {
    // The sheets' rules, the element's own style and what it inherits, with lengths in panel units or percent.
    Style style;
    // From the parent's top left corner, in panel units with y downwards.
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    // On the canvas: the whole element, its inside without border and padding, and what its ancestors let be seen.
    Rect rect, inner, clip;
    // Canvas units to the panel unit.
    float scale = 1;
};

// One box in a tree of panels. Make it with std::make_shared or Add<T>(); a parent keeps its children alive.
// A handler that refers to its own element or to an ancestor should hold a Ref, or the tree must be Dispose()d.
class Element : public Object, public std::enable_shared_from_this<Element> {
public:
    Element() = default;
    explicit Element(std::string_view classes) { AddClass(classes); }
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;

    Style style;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    // AddClass takes several, parted by blanks.
    void AddClass(std::string_view classes);
    void RemoveClass(std::string_view name);
    void SetClass(std::string_view name, bool present);
    bool HasClass(std::string_view name) const;

    // A disabled element is dimmed, and neither it nor its descendants answer the pointer.
    bool Enabled() const { return !HasClass("disabled"); }
    bool EnabledInHierarchy() const;
    void SetEnabled(bool enabled) { SetClass("disabled", !enabled); }
    bool IsDisplayed() const { return style.displayed.value_or(true); }
    void SetDisplayed(bool displayed) { style.displayed = displayed; }

    // The tree. Adding an element takes it from its old parent. These act on the Content() of a foldout or scroll view.
    Element* Parent() const { return parent_; }
    Element& Root();
    Element& Content() { return content_ ? *content_ : *this; }
    const std::vector<ElementPtr>& Children() const { return content_ ? content_->children_ : children_; }
    int ChildCount() const { return static_cast<int>(Children().size()); }
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> child) {
        Insert(ChildCount(), child);
        return child;
    }
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        return Add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void Insert(int index, ElementPtr child);
    void RemoveAt(int index);
    void RemoveFromParent();
    void Clear();
    // Drops the handlers and schedules of the whole subtree, and with them whatever they keep alive.
    virtual void Dispose();

    // Queries see this element and all below it in tree order, the parts of widgets too. An empty text matches any.
    template <class T = Element>
    std::vector<std::shared_ptr<T>> FindAll(std::string_view name = {}, std::string_view className = {}) {
        std::vector<std::shared_ptr<T>> found;
        for (const ElementPtr& element : Select(name, className)) {
            if (auto typed = std::dynamic_pointer_cast<T>(element)) found.push_back(std::move(typed));
        }
        return found;
    }
    template <class T = Element>
    std::shared_ptr<T> Find(std::string_view name = {}, std::string_view className = {}) {
        const auto found = FindAll<T>(name, className);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* FindAncestor() const {
        T* typed = dynamic_cast<T*>(parent_);
        return typed || !parent_ ? typed : parent_->FindAncestor<T>();
    }

    // The pointer. A press reaches the element and all its ancestors; a click, the nearest that listens.
    Delegate<> pointerDown;
    Delegate<> clicked;
    // When off, the pointer passes through this element, though not through its children.
    bool pickable = true;

    // Schedules count real time, start in the coming frame, and run only while the element is in a shown document.
    void Schedule(std::function<void()> once);
    void ScheduleEvery(int milliseconds, std::function<void()> call);
    // Every frame, for as long as it returns true.
    void Animate(std::function<bool()> step);

    const Geometry& Resolved() const { return geometry_; }

protected:
    // For widgets: adds to the element itself and not to its Content().
    template <class T, class... Args>
    std::shared_ptr<T> AddPart(std::string_view classes, Args&&... args) {
        auto part = std::make_shared<T>(std::forward<Args>(args)...);
        part->AddClass(classes);
        Link(static_cast<int>(children_.size()), part);
        return part;
    }
    void SetContent(ElementPtr part) { content_ = std::move(part); }

private:
    friend class Document;
    friend class FlexLayout;

    struct Scheduled {
        std::function<bool()> step;
        double interval = 0;
        double due = 0;
    };

    // What the element shows apart from its children. Lengths are in panel units.
    virtual Vec2 MeasureContent(float /*width*/) const { return {0, 0}; }
    virtual void DrawContent(Batcher&) const {}
    virtual void DrawOverChildren(Batcher&) const {}
    virtual std::string ShownText() const { return {}; }
    // True when the element has placed its children itself.
    virtual bool ArrangeChildren(class FlexLayout&) { return false; }

    // Points and distances are on the canvas.
    virtual bool WantsClicks() const { return !clicked.IsEmpty(); }
    virtual void OnClick(Vec2 /*point*/) { clicked(); }
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // Called every frame on the element that was clicked last.
    virtual void OnKeys() {}

    void Link(int index, ElementPtr child);
    void Restyle();
    std::vector<ElementPtr> Select(std::string_view name, std::string_view className);
    void RunSchedules();

    std::string name_;
    std::vector<std::string> classes_;
    Element* parent_ = nullptr;
    std::vector<ElementPtr> children_;
    ElementPtr content_;
    std::vector<std::shared_ptr<Scheduled>> schedules_;

    std::optional<Style> sheetStyle_;
    Geometry geometry_;
    std::optional<float> naturalWidth_;
    std::optional<Vec2> measured_;  // a width, and the height that it needs
};

}  // namespace engine::panels
