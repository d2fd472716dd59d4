// Automatic layout. Sources say how much room a node wants; controllers size or place rectangles from that. Widths
// are settled before heights, so a height may depend on a width. Only what was marked dirty is laid out, once in a
// frame, after the late updates.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/place.h"

// The room wanted along one axis. A negative value has no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1; // a weight in sharing out what is left over
};

// For components. Call `Layout::MarkDirty` whenever the answer may have changed.
class LayoutSource {
public:
    // When the height is asked for, the rectangle already has its width.
    virtual LayoutSize Measure(Axis axis) = 0;

    // Of several sources on a node, the highest with an opinion holds; among equals, the largest value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// Sizes its own rectangle or places its children's. Settings that are public fields are read at the next layout: after
// changing one on a live node, call `Layout::MarkDirty`.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

namespace Layout {

// Has the layout that the node takes part in rebuilt later in this frame. Cheap when there is none.
void MarkDirty(Node& node);

// Brings the node's layout up to date now, along with everything else that is dirty.
void ForceRebuild(Node& node);
void RebuildDirty();

// What the node's sources want, with nothing negative and `preferred` no less than `min`.
LayoutSize Measure(const Node& node, Axis axis);

// How many layouts have been rebuilt in this run.
std::int64_t RebuildCount();

} // namespace Layout
