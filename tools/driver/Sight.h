#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"

namespace drive {

// A control or a text on the screen.
struct Spot {
    std::string path;
    std::string text;
    // Where a tap reaches it, if one does.
    std::optional<engine::Vec2> point;
};

// What a player sees and can reach at this moment. Make a new one after each frame.
//
// A target is "X,Y", a node's path or its tail, or a visible text. Where siblings share a name, "Card[2]" is the third.
class Sight {
public:
    Sight();

    std::vector<Spot> Controls() const;
    std::vector<Spot> Texts() const;
    // The labels on the screen that are too long for their rectangles.
    std::vector<Spot> Overflows() const;

    // Where to press for a target. Throws a Failure that says why there is no such place.
    engine::Vec2 Locate(std::string_view target) const;
    bool CanReach(std::string_view target) const;
    // The same without the reason, for a target or for a control at hand.
    std::optional<engine::Vec2> TryPoint(std::string_view target) const { return TryLocate(target).point; }
    std::optional<engine::Vec2> PointOn(engine::Node& control) const { return ReachNode(control, true).point; }

    // The one node with this path or tail, shown ones first; or else the first shown label with this text. Throws.
    static engine::Ref<engine::Node> FindNode(std::string_view target);
    static std::string PathOf(const engine::Node& node);
    // A subtree with its components and rectangles. Hidden nodes are listed but not opened.
    static void PrintTree(const engine::Node& node, std::ostream& out, int depth = 0);

private:
    struct Reach {
        std::optional<engine::Vec2> point;
        std::string obstacle;
    };

    Reach TryLocate(std::string_view target) const;
    Reach ReachNode(engine::Node& node, bool mustTakeThePress) const;
    std::vector<Spot> OverlayParts(bool controls) const;
    std::vector<const engine::CanvasItem*> VisibleLabels() const;
    bool IsPaintedOver(const engine::CanvasItem& item) const;

    std::vector<engine::CanvasItem> items_;
};

// Reads "X,Y".
std::optional<engine::Vec2> ParsePoint(std::string_view text);

}  // namespace drive
