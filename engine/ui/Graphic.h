#pragma once

#include <optional>

#include "engine/ui/Canvas.h"

namespace engine {

// Something that a canvas draws in its node's rectangle. Derive from it for a drawable of your own.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Ref<RectTransform> GetRect() const { return RectTransform::Of(GetNode()); }

    Color color;
    // Whether a tap stops here. Left unset, it stops at a visible box and at the graphics on a control's own node.
    std::optional<bool> hitTest;

    // The batcher is already transformed, clipped and faded, and is restored afterwards.
    virtual void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const = 0;
    virtual bool IsSolid() const { return false; }
    // Whether it is there to be hit at a point of the canvas that lies in its rectangle.
    virtual bool Covers(Vec2 /*point*/) const { return true; }
    // If so, it is skipped while its rectangle is out of view.
    virtual bool StaysInRect() const { return true; }
};

}  // namespace engine
