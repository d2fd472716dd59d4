/*
 * The pointer test and the drawing start from the same shrunken rectangle and slice scale, so both
 * agree on where the mask's edge runs.
 */
#include "engine/ui/mask.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_geometry.h"
#include "engine/ui/rect_transform.h"

Rect Mask::Area() const {
    return margins.Shrink(RectOf(*this).LocalRect());
}

bool Mask::LetsThrough(Vector2 localPoint) const {
    const Rect area = Area();
    const bool inside = area.Contains(localPoint) &&
                        shape.AlphaAt(SpriteGeometry::Slices(shape, area, SliceScale()).ToSprite(localPoint)) >= 0.5f;
    return inside != inverted;
}

void Mask::Push(DrawList& list) const {
    // A clip can only keep the inside, so an inverted mask takes the other path even without a
    // sprite.
    if (shape || inverted) {
        list.PushMask({shape, Area(), SliceScale(), inverted}, GetNode().WorldMatrix());
    } else {
        list.PushClip(Area(), GetNode().WorldMatrix());
    }
}

void Mask::OnCreated() {
    RectOf(*this).parts.mask = this;
}
