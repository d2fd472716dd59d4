// Rows, columns and grids. A group places its active children in order from the top left, and anchors them there.
//
//     node.Add<HorizontalLayout>(20); // 20 apart and centred, each child at its own size
//     node.Add<VerticalLayout>(12, Anchor::top).sizing = {ChildSize::Expand, ChildSize::Preferred};
#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.h"

class RectTransform;

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    // Whether it asks its children's sources, so that a change inside one of them can move the others.
    virtual bool MeasuresChildren() const { return false; }

    Margins padding;
    // Where the children gather when there is room to spare.
    Vector2 alignment;

protected:
    explicit LayoutGroup(Vector2 alignment) : alignment(alignment) {}

    std::vector<RectTransform*> Items() const;

    // Offsets count from the left edge and down from the top edge.
    float AlignedOffset(Axis axis, float contentSize) const;
    static void PlaceItem(RectTransform& item, Axis axis, float offset, float size);

    // The size inside the padding.
    float Room(Axis axis) const;

private:
    void OnChildrenChanged() override { Layout::MarkDirty(GetNode()); }
};

// How a row or column sizes its children along one axis.
enum class ChildSize {
    Own,       // as they are, or as their size fitter makes them
    Preferred, // as their sources ask: squeezed towards the minimum, or grown if flexible
    Expand,    // the same, but all are flexible, so they fill the group
};

class LinearLayout : public LayoutGroup {
public:
    bool MeasuresChildren() const override { return sizing != std::array{ChildSize::Own, ChildSize::Own}; }
    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    float spacing;
    std::array<ChildSize, 2> sizing{ChildSize::Own, ChildSize::Own}; // width, height

protected:
    LinearLayout(Axis direction, float spacing, Vector2 alignment)
        : LayoutGroup(alignment), spacing(spacing), direction(direction) {}

private:
    std::vector<LayoutSize> MeasureItems(const std::vector<RectTransform*>& items, Axis axis) const;
    LayoutSize Combine(const std::vector<LayoutSize>& sizes, Axis axis) const;
    void ArrangeAlong(const std::vector<RectTransform*>& items, const std::vector<LayoutSize>& sizes) const;

    Axis direction;
};

class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(float spacing = 0, Vector2 alignment = Anchor::center)
        : LinearLayout(AxisX, spacing, alignment) {}
};

class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(float spacing = 0, Vector2 alignment = Anchor::center)
        : LinearLayout(AxisY, spacing, alignment) {}
};

// Cells of one size, filled row by row.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vector2 cellSize, Vector2 spacing = {}, int columns = 0, Vector2 alignment = Anchor::top)
        : LayoutGroup(alignment), cellSize(cellSize), spacing(spacing), columns(columns) {}

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

    Vector2 cellSize;
    Vector2 spacing;
    int columns; // 0: as many as fit
    // A short last row follows the alignment, instead of starting under the first column.
    bool alignsLastRow = false;

private:
    int ColumnsFor(int itemCount) const;
    int RowsFor(int itemCount) const;
    float Extent(Axis axis, int cells) const;
};
