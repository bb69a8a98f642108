/*
 * Sizes layouts to their content and places their members in rows, columns and grids. A change
 * marks a layout and the unbroken chain of layouts above it as dirty; they wait in a shared queue
 * until Flush rebuilds them. Rebuild settles the layout's own size from PreferredWidth and
 * PreferredHeight, then Arrange hands out cells through Assign.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Static.h"

namespace engine {
namespace {

// A rebuild can resize other layouts, which then need one of their own. This bounds a pair that never settles.
constexpr int kMostPasses = 32;

Static<std::vector<Ref<Layout>>> queue;

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

// What a member of a row or column asks for.
struct Request {
    explicit Request(const Node& node) : content(node.Find<Layout>().Get()) {
        if (const auto transform = node.Find<RectTransform>()) {
            const Insets& insets = transform->GetInsets();
            margin = {insets.left + insets.right, insets.top + insets.bottom};
            size = transform->WantedSize();
            grow = transform->Grow();
        }
        // A layout on the node has the first say about its size; another Measurable is asked only
        // when there is none.
        if (!content) content = node.Find<Measurable>().Get();
    }

    bool IsFixed(int axis) const { return size[axis] >= 0; }
    // A member with no size, content or growth of its own counts as 1, so an empty node takes up
    // spare room instead of collapsing to nothing.
    float Weight(int axis) const { return grow > 0 || IsFixed(axis) || content ? grow : 1; }
    float Width() const { return margin.x + (IsFixed(0) ? size.x : content ? content->PreferredWidth() : 0); }
    float Height(float room) const {
        if (IsFixed(1)) return margin.y + size.y;
        // Content is measured without the margin: in a room of 200 with margins of 20, at 180.
        return margin.y + (content ? content->PreferredHeight(room - margin.x) : 0);
    }
    // Across a line that is this thick.
    float Thickness(int axis, float room) const { return IsFixed(axis) ? size[axis] + margin[axis] : room; }

    const Measurable* content;
    Vec2 size{RectTransform::kAuto};
    Vec2 margin{0};
    float grow = 0;
};

}  // namespace

void Layout::Flush() {
    for (int pass = 0; pass < kMostPasses && !queue->empty(); ++pass) {
        // Taken out whole, so what a rebuild marks dirty joins the next pass and not the vector
        // being walked.
        auto dirty = std::exchange(*queue, {});
        std::erase_if(dirty, [](const Ref<Layout>& layout) { return !layout; });
        // Outer layouts go first, because they set the cells that inner ones have to fill.
        std::ranges::stable_sort(dirty, {}, [](const Ref<Layout>& layout) { return Depth(*layout->GetNode()); });
        for (const auto& layout : dirty) {
            if (layout->IsLive()) Guard("a layout", [&] { layout->Rebuild(); });
            // Cleared after the rebuild, so a layout that marks itself dirty while rebuilding is
            // not queued again.
            layout->queued_ = false;
        }
    }
}

void Layout::ForceRebuild(const Ref<Node>& node) {
    for (const auto& layout : node->FindAllInChildren<Layout>()) {
        // Asks for Enabled and not IsLive, so a layout in a hidden subtree, which MarkDirty
        // ignores, is rebuilt as well.
        if (layout->Enabled()) layout->Rebuild();
    }
    Flush();
}

void Layout::SizeChanged(const Node& node) {
    if (const auto parent = node.Parent()) {
        if (const auto layout = parent->Find<Layout>()) layout->Invalidate();
    }
}

void Layout::Invalidate() {
    if (!IsLive()) return;
    MarkDirty();
    // The parent's layout is invalidated in turn, since its preferred size may depend on this one.
    // The climb ends at the first parent without a live layout.
    SizeChanged(*GetNode());
}

// A hidden layout is rebuilt when it is shown, so nothing needs noting until then.
void Layout::MarkDirty() {
    if (IsLive() && !std::exchange(queued_, true)) queue->push_back(this);
}

void Layout::Rebuild() {
    const auto transform = RectTransform::Of(GetNode());
    if (fit != Fit::None) {
        // Width comes before height, because the height of wrapped text depends on it.
        transform->fitted_.x = Fits(0) ? PreferredWidth() : RectTransform::kAuto;
        const float width = Fits(0) ? transform->fitted_.x : transform->Size().x;
        transform->fitted_.y = Fits(1) ? PreferredHeight(width) : RectTransform::kAuto;
        // Applies the fitted size before LocalRect is read for the arrangement.
        transform->Refresh();
    }
    Arrange(Inset(transform->LocalRect(), padding));
}

std::vector<Node*> Layout::Members() const {
    std::vector<Node*> members;
    for (const auto& child : GetNode()->ChildSpan()) {
        if (!child->Active()) continue;
        const auto transform = child->Find<RectTransform>();
        if (!transform || !transform->IgnoresLayout()) members.push_back(child.get());
    }
    return members;
}

void Layout::Assign(Node& member, const Rect& cell) {
    const auto transform = RectTransform::Of(&member);
    // A newcomer loses the position that it had elsewhere. After that its position is an offset, free for animation.
    if (!transform->cell_) transform->SetAnchoredPosition({0, 0});
    // A cell that did not change ends here; otherwise each rebuild would refresh members that had
    // not moved.
    if (std::exchange(transform->cell_, cell) == cell) return;
    transform->cellOwner_ = member.Parent().Get();
    transform->Refresh();
}

float LinearLayout::PreferredWidth() const {
    const auto members = Members();
    float width = axis_ == 0 ? Gaps(members.size()) : 0;
    for (const Node* member : members) {
        const float own = Request(*member).Width();
        // A row adds up its members, a column is as wide as its widest.
        width = axis_ == 0 ? width + own : std::max(width, own);
    }
    return width + PaddingSize().x;
}

float LinearLayout::PreferredHeight(float width) const {
    const auto members = Members();
    const float room = width - PaddingSize().x;
    float height = 0;
    if (axis_ == 0) {
        // Widths are shared out first, since each member's text wraps at its own. The 0 is not
        // read, as a row's lengths depend on the width alone.
        const auto widths = Lengths(members, {room, 0});
        for (std::size_t i = 0; i < members.size(); ++i) {
            height = std::max(height, Request(*members[i]).Height(widths[i]));
        }
    } else {
        height = Gaps(members.size());
        for (const Node* member : members) {
            const Request request(*member);
            height += request.Height(request.Thickness(0, room));
        }
    }
    return height + PaddingSize().y;
}

std::vector<float> LinearLayout::Lengths(const std::vector<Node*>& members, Vec2 room) const {
    std::vector<Request> requests;
    std::vector<float> lengths;
    float spare = room[axis_] - Gaps(members.size());
    float weights = 0, yielding = 0;
    for (const Node* member : members) {
        const Request& request = requests.emplace_back(*member);
        const float natural = axis_ == 0 ? request.Width() : request.Height(request.Thickness(0, room.x));
        // Members that grow start from 0, so they divide the room by weight and not by content. A
        // layout that fits its content along this axis has no outer size to divide, so there they
        // start from their natural length.
        lengths.push_back(request.Weight(axis_) > 0 && !Fits(axis_) ? 0 : natural);
        spare -= lengths.back();
        weights += request.Weight(axis_);
        if (!request.IsFixed(axis_)) yielding += lengths.back();
    }
    // Spare room goes to those that grow. When there is too little, those sized by their content give way.
    constexpr float kRounding = 0.01f;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (spare > 0 && weights > 0) {
            // A spare 90 with weights 1 and 2 is split into 30 and 60.
            lengths[i] += spare * requests[i].Weight(axis_) / weights;
        } else if (spare < -kRounding && yielding > 0 && !requests[i].IsFixed(axis_)) {
            // If content takes 100 and 20 is missing, each such member shrinks to 0.8 of its
            // length. The factor stops at 0, and fixed members keep their size even if the line
            // then overflows.
            lengths[i] *= std::max(0.f, 1 + spare / yielding);
        }
    }
    return lengths;
}

void LinearLayout::Arrange(const Rect& room) {
    const auto members = Members();
    const auto lengths = Lengths(members, room.Size());
    const int across = 1 - axis_;
    const float total = std::accumulate(lengths.begin(), lengths.end(), Gaps(members.size()));
    const float start = room.min[axis_] + (room.Size()[axis_] - total) * align[axis_];

    float used = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Vec2 size, corner;
        size[axis_] = lengths[i];
        size[across] = Request(*members[i]).Thickness(across, room.Size()[across]);
        // y points up, so a column is filled from its top end. With lengths 40 and 60 and spacing
        // 10 the total is 110, and the members start at 70 and 0.
        corner[axis_] = start + (axis_ == 0 ? used : total - used - lengths[i]);
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * align[across];
        Assign(*members[i], {corner, corner + size});
        used += lengths[i] + spacing;
    }
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3. The 0.01 keeps an exact fit from being rounded down, and at least
    // one column is needed as callers divide by the result.
    return std::max(1, static_cast<int>((width + spacing + 0.01f) / std::max(1.f, cell.x + spacing)));
}

float Grid::Span(int cells, float length) const {
    // Three cells of 100 with spacing 10 span 320. No cells span 0, not minus one spacing.
    return cells > 0 ? static_cast<float>(cells) * (length + spacing) - spacing : 0;
}

float Grid::PreferredWidth() const {
    // Without a set number of columns, it asks for room for all members in one row.
    return Span(columns > 0 ? columns : static_cast<int>(Members().size()), cell.x) + PaddingSize().x;
}

float Grid::PreferredHeight(float width) const {
    const int perRow = ColumnsIn(width - PaddingSize().x);
    // Rows are rounded up: 7 members at 3 per row need (7 + 2) / 3 = 3.
    return Span((static_cast<int>(Members().size()) + perRow - 1) / perRow, cell.y) + PaddingSize().y;
}

void Grid::Arrange(const Rect& room) {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int perRow = ColumnsIn(room.Width());
    Vec2 size = cell;
    // A cell without a width shares the room: 320 wide with 3 columns and spacing 10 gives 330 / 3
    // - 10 = 100.
    if (size.x <= 0) size.x = (room.Width() + spacing) / static_cast<float>(perRow) - spacing;

    const Vec2 block{Span(perRow, size.x), Span((count + perRow - 1) / perRow, size.y)};
    // The lower left corner of the top left cell, hence the step up by the block's height less one
    // cell.
    const Vec2 first = room.min + (room.Size() - block) * align + Vec2(0, block.y - size.y);
    for (int i = 0; i < count; ++i) {
        // With 3 per row, member 4 is one step right and one step down from the first.
        const Vec2 corner = first + Vec2(i % perRow, -(i / perRow)) * (size + spacing);
        Assign(*members[i], {corner, corner + size});
    }
}

}  // namespace engine
