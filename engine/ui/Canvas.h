#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Batcher;
class Graphic;

// What a node's ancestors, and its own components, do to the way it is drawn and hit.
struct CanvasState {
    int order = 0;
    Rect clip{{0, 0}, Screen::kSize};
    Color tint;
    // How far a pressed control has sunk.
    float sink = 0;
    // The control that is greyed out, if there is one.
    const Node* greyed = nullptr;
    bool takesTaps = true;
    bool independent = false;
};

// A component that has a say in how its node and everything below it is drawn and hit.
class CanvasElement : public Component {
public:
    virtual void Affect(CanvasState& /*state*/) const {}
};

// One thing on the screen. Its pointers are good until the tree changes.
struct CanvasItem {
    Node* node;
    // Null for a control that has no picture of its own.
    const Graphic* graphic;
    Rect rect;
    CanvasState state;
    bool takesTaps;

    bool Contains(Vec2 point) const;
    // The upright bounds of the part that is not clipped away.
    Rect VisibleRect() const;
};

// The top of an interface tree, which fills the screen. Children are drawn over their parents and over earlier
// siblings. Nested in another canvas it lifts its subtree to an order of its own. Disabling it hides the subtree.
class Canvas final : public CanvasElement {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    // Everything on the screen, from back to front, with all layouts brought up to date.
    static std::vector<CanvasItem> Items();
    static void DrawAll(Batcher& batcher);
    // The node that a press at this point lands on, if any. With no event system, that is on independent canvases only.
    static Ref<Node> HitTest(Vec2 point) { return HitTest(point, Items()); }
    static Ref<Node> HitTest(Vec2 point, const std::vector<CanvasItem>& items);

    // Higher is in front.
    int sortingOrder = 0;
    // For what is not the game's own, such as a system dialog: its controls work even while no event system is live.
    bool independent = false;

    void Affect(CanvasState& state) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
};

// Fades a subtree, or makes it deaf to the player.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha = 1;
    // When off, the controls below do nothing but still cover what is behind them.
    bool interactable = true;
    // When off, taps pass through to what is behind.
    bool blocksTaps = true;

    void Affect(CanvasState& state) const override;
};

// Clips a subtree to its node's rectangle.
class Mask final : public CanvasElement {
public:
    static void Describe(TypeBuilder<Mask>& type);
    void Affect(CanvasState& state) const override;
};

}  // namespace engine
