#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

// One finger on the interface, in canvas units.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0, 0};
    // Since the last frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

// A component that hears of the pointer on its node, and on descendants that have no handler of their own.
class PointerHandler : public CanvasElement {
public:
    // Up always follows down: also off the node, after it was hidden, and as soon as a scroll view takes over.
    virtual bool WantsPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // A drag goes to the nearest handler that wants one in that direction. Every handler above a press hears of it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnPressWithin() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool WantsWheel() const { return false; }
    virtual void OnWheel(float /*notches*/) {}
};

// Passes the pointer's events on to listeners, whether or not a button on the same node is interactable.
class PointerTrigger final : public PointerHandler {
public:
    static void Describe(TypeBuilder<PointerTrigger>& type);

    Delegate<const PointerEvent&> onDown, onUp, onClick;
    // While these have no listeners, drags are left to the scroll view around the node.
    Delegate<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    bool WantsDrag(Vec2) const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace engine
