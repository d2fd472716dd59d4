/*
 * Stores the overrides, and marks the layout dirty only when a value really changes.
 */
#include "engine/ui/layout_element.h"

LayoutElement& LayoutElement::SetIgnored(bool value) {
    if (std::exchange(ignored, value) != value) Layout::MarkDirty(GetNode());
    return *this;
}

LayoutElement& LayoutElement::Set(float LayoutSize::*field, Vector2 values) {
    for (const Axis axis : {AxisX, AxisY}) {
        // The exchange returns the old value for comparison.
        if (std::exchange(sizes[axis].*field, values[axis]) != values[axis]) Layout::MarkDirty(GetNode());
    }
    return *this;
}
