/*
 * Turns the sizes that children want into anchored places, one axis per call. `Arrange` collects
 * the children afresh, settles a size for each and hands offsets from the top left to `PlaceItem`.
 * `Measure` tells an outer controller what the same children need. Rows and columns squeeze or
 * grow their items, while grids count cells. The horizontal pass must come first, since heights
 * and the number of grid rows can depend on the width it sets.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/size_fitter.h"

namespace {

bool TakesPart(const Node& child) {
    const auto* element = child.Get<LayoutElement>();
    // The flag of a disabled element does not count: its node is placed like the others.
    return child.IsActiveSelf() && !(element && element->IsEnabled() && element->IsIgnored());
}

LayoutSize MeasureItem(const RectTransform& item, Axis axis, ChildSize sizing) {
    if (sizing == ChildSize::Own) {
        const auto* fitter = item.GetNode().Get<SizeFitter>();
        // A child's fitter runs after the group above it, so the group asks for the size to come.
        const float size = fitter ? fitter->FittedSize(axis) : item.Size()[axis];
        return {size, size, 0};
    }
    LayoutSize size = Layout::Measure(item.GetNode(), axis);
    // A larger weight stands: a child that asks for 3 still gets three times the share of one
    // raised to 1.
    if (sizing == ChildSize::Expand) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

} // namespace

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Node* child : GetNode().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && TakesPart(*child)) items.push_back(rect);
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return RectOf(*this).Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedOffset(Axis axis, float contentSize) const {
    const float spare = Room(axis) - contentSize;
    // Alignment counts upwards but offsets count down, hence the 1 - y. Content that is too large
    // makes the spare room negative and sticks out according to the alignment.
    return axis == AxisX ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float offset, float size) {
    Place place = item.GetPlace();
    place.anchorMin = place.anchorMax = Anchor::topLeft;
    // With both anchors in one corner, `sizeDelta` is the whole size. The other axis therefore has
    // to take over its present size here.
    place.sizeDelta = item.Size();
    place.sizeDelta[axis] = size;
    // Positions refer to the pivot, and y points up. Offset 10 and size 40 with a central pivot
    // give x = 30, or y = -30.
    place.anchoredPosition[axis] = axis == AxisX ? offset + size * place.pivot.x : -offset - size * (1 - place.pivot.y);
    item.SetPlace(place);
}

LayoutSize LinearLayout::Measure(Axis axis) {
    const LayoutSize content = Combine(MeasureItems(Items(), axis), axis);
    return {content.min + padding.Total()[axis], content.preferred + padding.Total()[axis], content.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const std::vector<LayoutSize> sizes = MeasureItems(items, axis);
    if (axis == direction) {
        ArrangeAlong(items, sizes);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float wanted = sizes[i].flexible > 0 ? Room(axis) : std::min(sizes[i].preferred, Room(axis));
        // The minimum wins even over the room: in a room of 100, an item with minimum 120 is 120
        // and overflows.
        const float size = std::max(wanted, sizes[i].min);
        PlaceItem(*items[i], axis, AlignedOffset(axis, size), size);
    }
}

void LinearLayout::ArrangeAlong(const std::vector<RectTransform*>& items, const std::vector<LayoutSize>& sizes) const {
    const LayoutSize total = Combine(sizes, direction);
    const float room = Room(direction);
    // Two items of minimum 40 and preferred 100, 20 apart, total 100 and 220. A room of 160 is
    // halfway, so each gets 70.
    const float towardsPreferred = Math::InverseLerp(total.min, total.preferred, room);
    const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const auto sizeOf = [&](const LayoutSize& wanted) {
        return Math::Lerp(wanted.min, wanted.preferred, towardsPreferred) + wanted.flexible * perWeight;
    };

    // Gaps are in both the minimum and the preferred total, so interpolation leaves them whole.
    float offset = AlignedOffset(direction, sizeOf(total));
    for (std::size_t i = 0; i < items.size(); ++i) {
        PlaceItem(*items[i], direction, offset, sizeOf(sizes[i]));
        offset += sizeOf(sizes[i]) + spacing;
    }
}

std::vector<LayoutSize> LinearLayout::MeasureItems(const std::vector<RectTransform*>& items, Axis axis) const {
    std::vector<LayoutSize> sizes;
    sizes.reserve(items.size());
    for (const RectTransform* item : items) sizes.push_back(MeasureItem(*item, axis, sizing[axis]));
    return sizes;
}

LayoutSize LinearLayout::Combine(const std::vector<LayoutSize>& sizes, Axis axis) const {
    const bool along = axis == direction;
    // The check for emptiness keeps the unsigned size from wrapping below zero.
    const float gaps = along && !sizes.empty() ? spacing * static_cast<float>(sizes.size() - 1) : 0;
    const auto join = [along](float total, float next) { return along ? total + next : std::max(total, next); };

    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    return total;
}

LayoutSize GridLayout::Measure(Axis axis) {
    const int count = static_cast<int>(Items().size());
    const auto sizeFor = [&](int cells) { return Extent(axis, cells) + padding.Total()[axis]; };
    if (axis == AxisY) return {sizeFor(RowsFor(count)), sizeFor(RowsFor(count))};
    if (columns > 0) return {sizeFor(columns), sizeFor(columns)};
    // At the least one column, at best all items in a single row.
    return {sizeFor(1), sizeFor(count)};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnsFor(count);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Seven items in rows of three leave a last row of 7 - 6 = 1 cell, which is then aligned
        // by its own length.
        const int rowLength = alignsLastRow ? std::min(perRow, count - row * perRow) : perRow;
        const int cell = axis == AxisX ? i % perRow : row;
        const float start = AlignedOffset(axis, Extent(axis, axis == AxisX ? rowLength : RowsFor(count)));
        PlaceItem(*items[i], axis, start + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnsFor(int itemCount) const {
    if (columns > 0) return columns;
    constexpr float tolerance = 0.01f; // lets a row that fits exactly survive rounding
    // The last cell has no gap after it, so one is added to the room: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    const int fitting = Math::FloorToInt((Room(AxisX) + spacing.x + tolerance) / (cellSize.x + spacing.x));
    // At least 1, because callers divide by it.
    return std::max(1, std::min(fitting, itemCount));
}

int GridLayout::RowsFor(int itemCount) const {
    const int perRow = ColumnsFor(itemCount);
    // Rounds up: seven items in rows of three make 9 / 3 = 3 rows, and no items make none.
    return (itemCount + perRow - 1) / perRow;
}

float GridLayout::Extent(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}
