/*
 * Maintains the tree of elements with their names, classes, queries and timed callbacks. A parent
 * owns its children by shared pointer, while a child points back with a plain pointer that is
 * cleared whenever the two are parted. Changes of name, class or parent go through Restyle, which
 * drops the cached sheet styles of the whole subtree. Callbacks of every kind are queued by
 * Animate and carried out by RunSchedules.
 */
#include "engine/panels/Element.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace engine::panels {

Element::~Element() {
    // A child may outlive its parent if someone else holds it, and must not keep a dangling
    // pointer.
    for (const ElementPtr& child : children_) child->parent_ = nullptr;
}

void Element::SetName(std::string name) {
    name_ = std::move(name);
    Restyle();
}

void Element::AddClass(std::string_view classes) {
    for (std::string& name : Split(classes, ' ', EmptyPieces::Drop)) {
        if (HasClass(name)) continue;
        classes_.push_back(std::move(name));
        Restyle();
    }
}

void Element::RemoveClass(std::string_view name) {
    // Removing a class that is not there costs no restyling.
    if (std::erase(classes_, name) > 0) Restyle();
}

void Element::SetClass(std::string_view name, bool present) {
    present ? AddClass(name) : RemoveClass(name);
}

bool Element::HasClass(std::string_view name) const {
    return std::ranges::find(classes_, name) != classes_.end();
}

bool Element::EnabledInHierarchy() const {
    return Enabled() && (!parent_ || parent_->EnabledInHierarchy());
}

Element& Element::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Element::Insert(int index, ElementPtr child) {
    if (index < 0 || index > ChildCount()) throw std::out_of_range("no such place among the element's children");
    Content().Link(index, std::move(child));
}

void Element::Link(int index, ElementPtr child) {
    if (!child) throw std::invalid_argument("there is no element to add");
    // Refuses the element itself and its ancestors, since a loop would make Root() and the other
    // recursive walks endless.
    for (const Element* above = this; above; above = above->parent_) {
        if (above == child.get()) throw std::invalid_argument("an element cannot be added to itself");
    }
    child->RemoveFromParent();
    child->parent_ = this;
    child->Restyle();
    // The index may have become too large, because the child could have been under this same
    // parent: moving the first of three to index 3 leaves two, and it is inserted at 2.
    children_.insert(children_.begin() + std::min<std::size_t>(index, children_.size()), std::move(child));
}

void Element::RemoveAt(int index) {
    Children().at(index)->RemoveFromParent();
}

void Element::RemoveFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last reference, so this one keeps the element alive until the
    // call is over.
    const ElementPtr self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Element::Clear() {
    for (const ElementPtr& child : std::exchange(Content().children_, {})) child->parent_ = nullptr;
}

void Element::Dispose() {
    // A handler dropped below may own the last reference to this element.
    const ElementPtr self = shared_from_this();
    pointerDown.Clear();
    clicked.Clear();
    schedules_.clear();
    for (const ElementPtr& child : std::vector(children_)) child->Dispose();
}

void Element::Restyle() {
    sheetStyle_.reset();
    for (const ElementPtr& child : children_) child->Restyle();
}

std::vector<ElementPtr> Element::Select(std::string_view name, std::string_view className) {
    std::vector<ElementPtr> found;
    const auto visit = [&](Element& element, const auto& recurse) -> void {
        if ((name.empty() || element.name_ == name) && (className.empty() || element.HasClass(className))) {
            found.push_back(element.shared_from_this());
        }
        for (const ElementPtr& child : element.children_) recurse(*child, recurse);
    };
    visit(*this, visit);
    return found;
}

void Element::Schedule(std::function<void()> once) {
    // The comma runs the callback and then yields false, which ends the schedule after one run.
    Animate([once = std::move(once)] { return once(), false; });
}

void Element::ScheduleEvery(int milliseconds, std::function<void()> call) {
    // Unlike an animation, a refresh that fails is tried again.
    Animate([call = std::move(call)] { return Guard("a panel's schedule", call), true; });
    // The entry at the back is the one Animate has just added; 250 milliseconds become 0.25
    // seconds.
    schedules_.back()->interval = milliseconds / 1000.0;
}

void Element::Animate(std::function<bool()> step) {
    schedules_.push_back(std::make_shared<Scheduled>(Scheduled{std::move(step)}));
}

void Element::RunSchedules() {
    // Works on a copy, as a step may add schedules or clear them all; one added now waits for the
    // next call.
    for (const auto& scheduled : std::vector(schedules_)) {
        if (!Time::Reached(Time::Real(), scheduled->due)) continue;
        // Counted from now and not from the old due time, so missed runs are not made up: due at
        // 10.0 but run at 10.1, an interval of 0.25 gives 10.35.
        scheduled->due = Time::Real() + scheduled->interval;
        // Stays false if the step throws, so a failing animation is dropped.
        bool goesOn = false;
        Guard("a panel's schedule", [&] { goesOn = scheduled->step(); });
        if (!goesOn) std::erase(schedules_, scheduled);
    }
}

}  // namespace engine::panels
