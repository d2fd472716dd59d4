// Overrides the room that a node asks of its layout group or size fitter, or takes the node out of its group.
#pragma once

#include <array>

#include "engine/ui/layout.h"

class LayoutElement : public Component, public LayoutSource {
public:
    // A negative value leaves that choice to the node's other sources. Calls can be chained.
    LayoutElement& SetMin(Vector2 size) { return Set(&LayoutSize::min, size); }
    LayoutElement& SetPreferred(Vector2 size) { return Set(&LayoutSize::preferred, size); }
    LayoutElement& SetFlexible(Vector2 weights) { return Set(&LayoutSize::flexible, weights); }

    // An ignored node keeps its own place: a background, or a badge on a corner.
    bool IsIgnored() const { return ignored; }
    LayoutElement& SetIgnored(bool value);

    LayoutSize Measure(Axis axis) override { return sizes[axis]; }
    int LayoutPriority() const override { return 1; }

private:
    void OnEnabled() override { Layout::MarkDirty(GetNode()); }
    void OnDisabled() override { Layout::MarkDirty(GetNode()); }

    LayoutElement& Set(float LayoutSize::*field, Vector2 values);

    std::array<LayoutSize, 2> sizes;
    bool ignored = false;
};
