#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The base of a toolkit with a tree of its own. It fills an independent canvas, which it adds to its node, and so takes
// its place among the other canvases both in drawing and in hit tests.
class Overlay : public Graphic {
public:
    // A text or a control, for programs that play the game.
    struct Part {
        std::string path;
        std::string text;
        bool isControl = false;
        // Where a press reaches it, as far as this overlay is concerned.
        std::optional<Vec2> point;
    };

    // What is in view.
    virtual std::vector<Part> Parts() const = 0;
    // Scrolls to the first part with this text, and tells whether there is one.
    virtual bool Reveal(std::string_view /*text*/) { return false; }

    bool StaysInRect() const override { return false; }

protected:
    void SetSortingOrder(int order);

    // As in PointerHandler.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

private:
    class Relay;

    Ref<Canvas> canvas_;
};

}  // namespace engine
