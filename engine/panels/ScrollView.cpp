/*
 * Lays out scrolled content and draws the bar over it. Scrolling only changes an offset; the next
 * ArrangeChildren brings that offset into range, places the children shifted up by it and stores
 * the visible fractions in viewFrom_ and viewTo_, on which the bar and dragging depend. ScrollView
 * places a single content element at its full height. ListView builds rows for the visible range
 * and recycles the others through spareRows_.
 */
#include "engine/panels/ScrollView.h"

#include "engine/draw/Batcher.h"
#include "engine/panels/FlexLayout.h"

namespace engine::panels {
namespace {

// In panel units.
constexpr float kBarWidth = 2.5f;
constexpr float kShortestBar = 16;
constexpr Color kBarColor = Color::Hex(0xA9B2E0, 0.55f);

// The inside of an element, in panel units from its top left corner.
Rect RoomOf(const Element& element) {
    const Insets frame = FlexLayout::FrameOf(element);
    const Vec2 origin(frame.left, frame.top);
    // Where the frame is larger than the element, the far corner stops at the origin, so the room
    // is empty rather than negative.
    return {origin, glm::max(element.Resolved().size - Vec2(frame.right, frame.bottom), origin)};
}

}  // namespace

void Scrollable::DrawOverChildren(Batcher& batcher) const {
    const float share = viewTo_ - viewFrom_;
    if (share >= 1) return;
    const Geometry& view = Resolved();
    const float length = std::max(view.inner.Height() * share, kShortestBar * view.scale);
    // viewFrom_ runs from 0 to 1 - share, so the quotient runs from 0 to 1 over the space the bar
    // leaves free. At scale 1, a height of 200 and a share of 0.25 give a bar of 50; viewFrom_
    // 0.375 is half way, 75 below the top. The early return above also keeps the divisor from
    // being zero.
    const Vec2 topRight(view.rect.max.x - view.scale,
                        view.inner.max.y - (view.inner.Height() - length) * viewFrom_ / (1 - share));
    batcher.DrawBox({topRight - Vec2(kBarWidth * view.scale, length), topRight}, {.fill = kBarColor, .radius = length});
}

ScrollView::ScrollView() : Scrollable("scroll-view") {
    SetContent(AddPart<Element>("scroll-content"));
}

bool ScrollView::ArrangeChildren(FlexLayout& layout) {
    const Rect room = RoomOf(*this);
    const Vec2 size(room.Width(), layout.HeightFor(Content(), room.Width()));
    if (const Ref<Element> target = std::exchange(target_, {})) {
        // The positions summed below must belong to this layout, so the content is arranged once
        // before the offset is known and again at the end. The exchange makes the jump happen
        // once.
        layout.Arrange(Content(), room.min, size);
        offset_ = 0;
        for (const Element* step = target.Get(); step && step != &Content(); step = step->Parent()) {
            offset_ += step->Resolved().position.y;
        }
    }
    const bool overflows = size.y > room.Height() + 0.01f;
    // Content of 500 in a room of 200 allows offsets up to 300; an offset of 150 shows the
    // fractions 0.3 to 0.7.
    offset_ = overflows ? std::clamp(offset_, 0.f, size.y - room.Height()) : 0;
    viewFrom_ = overflows ? offset_ / size.y : 0;
    viewTo_ = overflows ? (offset_ + room.Height()) / size.y : 1;
    layout.Arrange(Content(), room.min - Vec2(0, offset_), size);
    return true;
}

void ListView::RefreshItems() {
    // Row binds only an index that rows_ lacks, so emptying the map has each visible row bound
    // afresh, while its element is kept for reuse.
    for (auto& [index, row] : std::exchange(rows_, {})) spareRows_.push_back(std::move(row));
    Clear();
}

void ListView::ScrollToItem(int index) {
    first_ = index;
    offset_ = 0;
}

Element& ListView::Row(int index, FlexLayout& layout) {
    if (const auto bound = rows_.find(index); bound != rows_.end()) return *bound->second;
    if (spareRows_.empty()) spareRows_.push_back(makeItem());
    const ElementPtr row = rows_[index] = Add(spareRows_.back());
    spareRows_.pop_back();
    // Out of the flow, so that the list's own size does not depend on its rows.
    row->style.absolute = true;
    bindItem(*row, index);
    layout.ResolveStyle(*row);
    return *row;
}

bool ListView::ArrangeChildren(FlexLayout& layout) {
    const Rect room = RoomOf(*this);
    const int count = countItems ? countItems() : 0;
    // Measuring a row creates and binds it if needed. The minimum of 1 makes placeRows advance
    // even over empty rows, so it cannot run through a whole long list.
    const auto heightOf = [&](int index) { return std::max(layout.HeightFor(Row(index, layout), room.Width()), 1.f); };
    // Turns any offset into a first row and a remainder within it. With rows of 40, row 2 and
    // offset 90 become row 4 and offset 10; row 2 and offset -30 become row 1 and offset 10.
    const auto settleOnFirstRow = [&] {
        while (offset_ < 0 && first_ > 0) offset_ += heightOf(--first_);
        while (first_ + 1 < count && offset_ >= heightOf(first_)) offset_ -= heightOf(first_++);
        offset_ = std::max(offset_, 0.f);
    };
    int end = 0;
    const auto placeRows = [&] {
        float y = -offset_;
        for (end = first_; end < count && y < room.Height(); y += heightOf(end++)) {
            layout.Arrange(Row(end, layout), room.min + Vec2(0, y), {room.Width(), heightOf(end)});
        }
        return y;
    };

    first_ = std::clamp(first_, 0, std::max(count - 1, 0));
    settleOnFirstRow();
    float bottom = placeRows();
    // The list ended above the bottom of the room: scroll back by the gap and place again. If all
    // the rows together are too short, settling stops at row 0 with offset 0.
    if (bottom < room.Height()) {
        offset_ -= room.Height() - bottom;
        settleOnFirstRow();
        bottom = placeRows();
    }
    // Measuring may have created rows outside the final range as well, so this waits until both
    // passes are done.
    std::erase_if(rows_, [&](const auto& entry) {
        if (entry.first >= first_ && entry.first < end) return false;
        entry.second->RemoveFromParent();
        spareRows_.push_back(entry.second);
        return true;
    });
    // Counted in rows, since the heights of rows out of view are not known. With 10 items, first_
    // 2 and 10 of its 40 units scrolled away, this is 2.25 / 10 = 0.225.
    viewFrom_ = end > first_ ? (first_ + offset_ / heightOf(first_)) / count : 0;
    viewTo_ = end > first_ ? (end - std::max(bottom - room.Height(), 0.f) / heightOf(end - 1)) / count : 1;
    return true;
}

}  // namespace engine::panels
