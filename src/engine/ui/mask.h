// Hides whatever its node's children draw outside the rectangle, and keeps the pointer off those parts too.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/place.h"

class DrawList;

class Mask : public Component {
public:
    explicit Mask(Sprite shape = {}) : shape(std::move(shape)) {}

    // In the node's own space.
    Rect Area() const;
    bool LetsThrough(Vector2 localPoint) const;
    // To be ended with `DrawList::Pop`.
    void Push(DrawList& list) const;

    // Narrows the mask to a sprite's opaque part. A sprite with a border is sliced, at `sliceScale`.
    Sprite shape;
    float sliceScale = 1;
    Margins margins;
    // Hides the inside instead, which cuts a hole in the children.
    bool inverted = false;

private:
    void OnCreated() override;

    float SliceScale() const { return shape.HasBorder() ? sliceScale : 0; }
};
