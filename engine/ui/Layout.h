#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

// A component whose content has a size of its own, which a row or column gives it unless its node asks for another.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

// Places the active children of its node. It works at the end of a frame, and only after something has changed.
class Layout : public Component, public Measurable {
public:
    enum class Fit { None, Width, Height, Both };

    static void Describe(TypeBuilder<Layout>& type);

    // Brings every visible layout up to date now.
    static void Flush();
    // The same, and also those in this subtree that are hidden.
    static void ForceRebuild(const Ref<Node>& node);
    // Tells the layouts around a node that it wants another size.
    static void SizeChanged(const Node& node);
    // Call this after changing one of the fields below.
    void Invalidate();

    Insets padding;
    float spacing = 0;
    // Where children go that leave room: 0,0 is the bottom left and 1,1 the top right.
    Vec2 align{0.5f, 0.5f};
    // The sides on which the node takes the size of its content.
    Fit fit = Fit::None;

protected:
    std::vector<Node*> Members() const;
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    static void Assign(Node& member, const Rect& cell);
    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

private:
    friend class RectTransform;

    // The room is the node's rectangle less the padding.
    virtual void Arrange(const Rect& room) = 0;

    void OnEnable() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void MarkDirty();
    void Rebuild();

    bool queued_ = false;
};

// Children one after another. Along the line each has its own size, or else its content's, or else (or with `grow`)
// a share of what is left. Across the line a child without a size is stretched.
class LinearLayout : public Layout {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    void Arrange(const Rect& room) override;
    std::vector<float> Lengths(const std::vector<Node*>& members, Vec2 room) const;
    float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

    int axis_;
};

// From left to right, centred unless told otherwise.
class Row final : public LinearLayout {
public:
    static void Describe(TypeBuilder<Row>& type);
    Row() : LinearLayout(0) {}
};

// From the top down.
class Column final : public LinearLayout {
public:
    static void Describe(TypeBuilder<Column>& type);
    Column() : LinearLayout(1) { align.y = 1; }
};

// Equal cells, row by row from the top left.
class Grid final : public Layout {
public:
    static void Describe(TypeBuilder<Grid>& type);
    Grid() { align.y = 1; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    // With a number of columns, a cell width of 0 shares out the node's width.
    Vec2 cell{100, 100};
    // 0: as many as fit.
    int columns = 0;

private:
    void Arrange(const Rect& room) override;
    int ColumnsIn(float width) const;
    float Span(int cells, float length) const;
};

}  // namespace engine
