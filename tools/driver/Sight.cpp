/*
 * Answers what is on the screen and where a tap would land, from a list of canvas items taken when
 * a Sight is built. The items count as being in paint order, so a later one can cover an earlier
 * one; the tests for cover and reach rest on that. Controls(), Texts() and TryLocate() go through
 * ReachNode(), which tries several points of a node against the hit test, while what an Overlay
 * draws comes from OverlayParts(). The static functions read the live scene instead of the list
 * and turn names into nodes and back.
 */
#include "tools/driver/Sight.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "tools/driver/Failure.h"

using namespace engine;

namespace drive {
namespace {

// Where in its visible part a node is tried, the middle first.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.15f, 0.5f}, {0.85f, 0.5f},
                            {0.1f, 0.1f}, {0.9f, 0.1f},  {0.1f, 0.9f},  {0.9f, 0.9f}};
// In canvas units, for the shorter side: a node that shows as a strip of 200 x 3 counts as off the
// screen.
constexpr float kLeastVisibleSide = 4;

const Label* LabelOf(const CanvasItem& item) {
    return dynamic_cast<const Label*>(item.graphic);
}

const Overlay* OverlayOf(const CanvasItem& item) {
    return dynamic_cast<const Overlay*>(item.graphic);
}

// Line breaks become blanks, so a target written on one line can equal a text that spans several.
std::string Reading(const Label& label) {
    return Replace(TextLayout::PlainText(label.Text()), "\n", " ");
}

// Both sides get a leading slash, so whole names have to match: "Menu/Back" is a tail of
// "Hud/Menu/Back", but "ack" is not.
bool IsTailOf(std::string_view tail, const std::string& path) {
    return ("/" + path).ends_with(tail.starts_with('/') ? std::string(tail) : "/" + std::string(tail));
}

void CollectMatches(Node& node, std::string_view tail, std::vector<Node*>& matches) {
    const std::string_view last = tail.substr(tail.rfind('/') + 1);
    for (const auto& child : node.ChildSpan()) {
        // A cheap test before any path is built. It looks for a prefix because the last part may
        // carry an index: "Card[2]" starts with "Card".
        if (last.starts_with(child->Name()) &&
            (IsTailOf(tail, child->Path()) || IsTailOf(tail, Sight::PathOf(*child)))) {
            matches.push_back(child.get());
        }
        CollectMatches(*child, tail, matches);
    }
}

// A whole path is never taken for the tail of a longer one, nor a hidden node while a shown one matches.
std::vector<Node*> Matches(std::string_view tail) {
    std::vector<Node*> matches;
    CollectMatches(Scene::Root(), tail, matches);
    // Keeps the nodes that pass, unless none does, so a preference never empties the list. The
    // order of the two calls matters: a hidden node with the exact path wins over a shown one that
    // matches by its tail.
    const auto prefer = [&](auto test) {
        if (std::ranges::any_of(matches, test)) std::erase_if(matches, std::not_fn(test));
    };
    prefer([&](const Node* node) { return Sight::PathOf(*node) == tail; });
    prefer([](const Node* node) { return node->ActiveInHierarchy(); });
    return matches;
}

// Needs at least two nodes.
std::string Ambiguity(const std::vector<Node*>& nodes) {
    return fmt::format("is not unique: it may be {} or {}", Sight::PathOf(*nodes[0]), Sight::PathOf(*nodes[1]));
}

bool AnswersPresses(const Node& node) {
    // A Control decides alone; a PointerHandler on the node is asked only where there is no
    // Control.
    if (const auto control = node.Find<Control>()) return control->IsUsable() && control->WantsPresses();
    const auto handler = node.Find<PointerHandler>();
    return handler && handler->IsLive() && handler->WantsPresses();
}

std::string Summary(const Component& component) {
    const std::string type = TypeName(typeid(component));
    // Cuts the namespace off. A name without a colon stays whole, since npos + 1 is 0.
    std::string summary = type.substr(type.rfind(':') + 1);
    if (const auto* label = dynamic_cast<const Label*>(&component)) summary += " \"" + Reading(*label) + "\"";
    const auto* control = dynamic_cast<const Control*>(&component);
    return !component.Enabled() || (control && !control->interactable) ? summary + " (off)" : summary;
}

}  // namespace

// Gives nothing unless there are exactly two numbers, so a text such as "Yes, please" can still be
// looked up as a target.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = TryParseFloat(parts[0]), y = TryParseFloat(parts[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Sight::Sight() : items_(Canvas::Items()) {}

std::vector<Spot> Sight::Controls() const {
    std::vector<Spot> controls = OverlayParts(true);
    // Callers use the point of a listed control unchecked, so parts without one have to go.
    std::erase_if(controls, [](const Spot& control) { return !control.point; });
    const auto labels = VisibleLabels();
    std::vector<Ref<Node>> seen;
    for (const CanvasItem& item : items_) {
        // Several items can lead to one control, such as a button's picture and its label. They
        // are resolved to the node that would take the press, and seen drops the repeats. Overlays
        // were dealt with above.
        const Ref<Node> node = item.takesTaps && !OverlayOf(item) ? EventSystem::PressTarget(item.node) : nullptr;
        if (!node || std::ranges::count(seen, node) > 0 || !AnswersPresses(*node)) continue;
        seen.push_back(node);
        const Reach reach = ReachNode(*node, true);
        if (!reach.point) continue;
        std::vector<std::string> words;
        // A control's text is that of the visible labels whose press goes to it: "Buy" and "50"
        // give "Buy 50".
        for (const CanvasItem* label : labels) {
            if (EventSystem::PressTarget(label->node) == node) words.push_back(Reading(*LabelOf(*label)));
        }
        controls.push_back({PathOf(*node), Join(" ", words), reach.point});
    }
    return controls;
}

std::vector<Spot> Sight::Texts() const {
    std::vector<Spot> texts = OverlayParts(false);
    for (const CanvasItem* item : VisibleLabels()) {
        // A covered text stays in the list without a point. It need not take the press itself,
        // hence the false.
        texts.push_back({PathOf(*item->node), Reading(*LabelOf(*item)), ReachNode(*item->node, false).point});
    }
    return texts;
}

std::vector<Spot> Sight::Overflows() const {
    std::vector<Spot> texts;
    for (const CanvasItem* item : VisibleLabels()) {
        if (LabelOf(*item)->Overflows()) texts.push_back({PathOf(*item->node), Reading(*LabelOf(*item))});
    }
    return texts;
}

std::vector<Spot> Sight::OverlayParts(bool controls) const {
    std::vector<Spot> spots;
    for (const CanvasItem& item : items_) {
        if (!OverlayOf(item)) continue;
        for (Overlay::Part& part : OverlayOf(item)->Parts()) {
            if (part.isControl != controls) continue;
            // The point counts only if a hit there finds the overlay's own node. The part is
            // listed either way.
            if (part.point && Canvas::HitTest(*part.point, items_) != item.node) part.point.reset();
            const std::string path = PathOf(*item.node) + (part.path.empty() ? "" : "/" + part.path);
            spots.push_back({path, Replace(part.text, "\n", " "), part.point});
        }
    }
    return spots;
}

// The pointers lead into items_, so they last no longer than this Sight.
std::vector<const CanvasItem*> Sight::VisibleLabels() const {
    std::vector<const CanvasItem*> labels;
    for (const CanvasItem& item : items_) {
        const Label* label = LabelOf(item);
        if (!label || IsBlank(label->Text()) || label->color.a * item.state.tint.a <= 0) continue;
        if (!item.VisibleRect().IsEmpty() && !IsPaintedOver(item)) labels.push_back(&item);
    }
    return labels;
}

// The item must be an element of items_ and not a copy, because the search starts at the next
// address. One box has to hide the whole rectangle alone: two that cover half each do not count,
// nor does one whose alphas multiply to 0.5.
bool Sight::IsPaintedOver(const CanvasItem& item) const {
    const Rect rect = item.VisibleRect();
    return std::any_of(&item + 1, items_.data() + items_.size(), [&](const CanvasItem& over) {
        const auto* box = dynamic_cast<const Box*>(over.graphic);
        if (!box || box->fillAmount < 1 || box->look.fill.a * box->color.a * over.state.tint.a < 1) return false;
        return over.VisibleRect().Intersection(rect) == rect;
    });
}

Sight::Reach Sight::ReachNode(Node& node, bool mustTakeThePress) const {
    // The first item within the node gives the clip, and its place in the list tells what is
    // painted before the node.
    const auto own = std::ranges::find_if(items_, [&](const CanvasItem& item) { return item.node->IsWithin(node); });
    if (own == items_.end()) return {.obstacle = "is hidden"};
    const Rect rect = RectTransform::CanvasRectOf(node).Intersection(own->state.clip);
    if (std::min(rect.Width(), rect.Height()) < kLeastVisibleSide) return {.obstacle = "is off the screen"};

    const Ref<Node> control = EventSystem::PressTarget(&node);
    Reach reach;
    for (const Vec2 probe : kProbes) {
        // In a rectangle of 200 x 100 whose corner is at 100,200, the first probe is 200,250 and
        // the second 200,215.
        const Vec2 point = glm::round(rect.min + rect.Size() * probe);
        const Ref<Node> hit = Canvas::HitTest(point, items_);
        // Also true when nothing is hit, which keeps the test below from following a null hit.
        const bool isBehind = std::none_of(own, items_.end(), [&](const CanvasItem& item) { return hit == item.node; });
        // Without the null check, a node that has no press target would match a hit that has none
        // either.
        if (control && EventSystem::PressTarget(hit) == control) {
            return {point};
        } else if (!mustTakeThePress && (isBehind || hit->IsWithin(node))) {
            return {point};
        } else if (hit) {
            // Later probes overwrite this, so the message names what covers the last blocked one.
            reach.obstacle = "is covered by " + PathOf(*hit);
        }
    }
    return reach;
}

Sight::Reach Sight::TryLocate(std::string_view target) const {
    // Coordinates outside the canvas do not end the search, as a text could read the same; they
    // only change the message.
    if (const auto point = ParsePoint(target); point && CanvasState().clip.Contains(*point)) return {point};

    Reach reach{.obstacle = ParsePoint(target) ? "is off the screen" : "is neither a node nor a visible text"};
    std::vector<Node*> reached;
    for (Node* node : Matches(target)) {
        const Reach own = ReachNode(*node, false);
        if (own.point) reached.push_back(node);
        // Holds the first node that can be reached or, until there is one, the latest failure.
        if (!reach.point) reach = own;
    }
    // Only reachable nodes compete: of two nodes named "Close", one covered, the other is taken
    // without complaint.
    if (reached.size() > 1) return {.obstacle = Ambiguity(reached)};
    if (reach.point) return reach;

    // A word that is both a title and on a button means the button.
    std::vector<Spot> spots = Controls();
    std::ranges::move(Texts(), std::back_inserter(spots));
    for (const Spot& spot : spots) {
        // Paths are compared again because overlay parts are listed under paths that Matches(),
        // which walks nodes, does not see.
        if (spot.text != target && !IsTailOf(target, spot.path)) continue;
        if (spot.point) return {spot.point};
        reach.obstacle = "is covered";
    }
    return reach;
}

Vec2 Sight::Locate(std::string_view target) const {
    const Reach reach = TryLocate(target);
    if (!reach.point) throw Failure("\"{}\" {}", target, reach.obstacle);
    return *reach.point;
}

bool Sight::CanReach(std::string_view target) const {
    return TryLocate(target).point.has_value();
}

Ref<Node> Sight::FindNode(std::string_view target) {
    const auto matches = Matches(target);
    if (matches.size() > 1) throw Failure("\"{}\" {}", target, Ambiguity(matches));
    // A hidden match does not settle it: a live label with this text goes first, and the hidden
    // node is returned only if there is none. Nothing here asks whether a tap would reach the
    // node.
    if (!matches.empty() && matches[0]->ActiveInHierarchy()) return matches[0];
    for (const auto& label : Scene::FindAll<Label>()) {
        if (label->IsLive() && Reading(*label) == target) return label->GetNode();
    }
    if (matches.empty()) throw Failure("\"{}\" is neither a node nor a text", target);
    return matches[0];
}

std::string Sight::PathOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    int namesakes = 0, place = 0;
    // A node without a parent is counted among the children of the scene root, whose own name
    // stays out of the path.
    for (const auto& sibling : (parent ? *parent : Scene::Root()).ChildSpan()) {
        // Taken before the node itself is counted, so the index starts at 0: the last of three
        // "Card" siblings is "Card[2]", while a lone one stays "Card".
        if (sibling.get() == &node) place = namesakes;
        namesakes += sibling->Name() == node.Name();
    }
    const std::string name = namesakes > 1 ? fmt::format("{}[{}]", node.Name(), place) : node.Name();
    return parent ? PathOf(*parent) + "/" + name : name;
}

void Sight::PrintTree(const Node& node, std::ostream& out, int depth) {
    constexpr int kMostChildren = 60;
    out << std::string(2 * depth, ' ') << node.Name() << (node.Active() ? "" : " (hidden)");
    if (node.Find<RectTransform>()) {
        const Rect rect = RectTransform::CanvasRectOf(node);
        out << fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.Width(), rect.Height());
    }
    for (const auto& component : node.ComponentSpan()) {
        if (!dynamic_cast<const RectTransform*>(component.get())) out << "  <" << Summary(*component) << ">";
    }
    out << "\n";
    // The node asked for is opened even if it is hidden; only those below it stop here.
    if (!node.Active() && depth > 0) return;
    for (int i = 0; i < std::min(node.ChildCount(), kMostChildren); ++i) PrintTree(*node.Child(i), out, depth + 1);
    // Of 75 children, 60 are printed, followed by "and 15 more".
    if (node.ChildCount() > kMostChildren) {
        out << std::string(2 * depth + 2, ' ') << "and " << node.ChildCount() - kMostChildren << " more\n";
    }
}

}  // namespace drive
