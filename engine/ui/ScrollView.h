#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

// Moves content that is larger than its node, which a Mask clips. The player drags or flings it, stops it with a
// touch, or turns the wheel over it; pulled past an end, it springs back.
class ScrollView final : public PointerHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    // The node that moves: the field below, or else the descendant "Content", or else the first child.
    Ref<Node> Content() const;

    // 1 is the top and 0 the bottom; 0 is the left end and 1 the right. Setting either stops a fling.
    float VerticalPosition() const { return 1 - Progress(); }
    void SetVerticalPosition(float position) { SetProgress(1 - position); }
    float HorizontalPosition() const { return Progress(); }
    void SetHorizontalPosition(float position) { SetProgress(position); }
    // The position, of whichever kind applies, that brings a descendant nearest to the middle.
    float PositionOf(const Ref<Node>& item) const;

    bool IsMoving() const { return dragging_ || velocity_ != 0 || Overshoot() != 0; }
    void StopMovement() { velocity_ = 0; }

    Ref<Node> content;
    bool horizontal = false;
    // When off, only code scrolls it.
    bool interactable = true;
    // Raised after each move.
    Delegate<> onScroll;

    bool WantsPresses() const override { return false; }
    void OnPressWithin() override { StopMovement(); }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    bool WantsWheel() const override { return interactable; }
    void OnWheel(float notches) override;

private:
    void OnCreate() override { content = Content(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    // The offset is how far the content has moved from its start, and the range how far it can.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    float Overshoot() const;
    float Progress() const;
    void SetProgress(float progress);
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    void Coast(float seconds);

    bool dragging_ = false;
    float pulledTo_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
