/*
 * Turns margins and edge strips into offsets of two corners from the anchors, then solves those
 * for the position and size that a place stores. Strips go through `Span` with a centred pivot and
 * are then re-pivoted onto their edge.
 */
#include "engine/ui/place.h"

Place Place::Span(Vector2 anchorMin, Vector2 anchorMax, const Margins& margins) {
    return Place{anchorMin, anchorMax}.WithOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Place Place::Top(float height, const Margins& margins) {
    // A negative margin sets the far edge: with a top margin of 10 and a height of 160, the
    // vertical offsets are -170 and -10.
    const Margins strip{margins.left, margins.top, margins.right, -margins.top - height};
    return Span(Anchor::topLeft, Anchor::topRight, strip).WithPivot(Anchor::top);
}

Place Place::Bottom(float height, const Margins& margins) {
    const Margins strip{margins.left, -margins.bottom - height, margins.right, margins.bottom};
    return Span(Anchor::bottomLeft, Anchor::bottomRight, strip).WithPivot(Anchor::bottom);
}

Place Place::Left(float width, const Margins& margins) {
    const Margins strip{margins.left, margins.top, -margins.left - width, margins.bottom};
    return Span(Anchor::bottomLeft, Anchor::topLeft, strip).WithPivot(Anchor::left);
}

Place Place::Right(float width, const Margins& margins) {
    const Margins strip{-margins.right - width, margins.top, margins.right, margins.bottom};
    return Span(Anchor::bottomRight, Anchor::topRight, strip).WithPivot(Anchor::right);
}

Place Place::WithPivot(Vector2 point) const {
    return Place{anchorMin, anchorMax, point}.WithOffsets(OffsetMin(), OffsetMax());
}

Place Place::WithOffsets(Vector2 offsetMin, Vector2 offsetMax) const {
    const Vector2 size = offsetMax - offsetMin;
    // Offsets 10 and 50 with pivot 0.5 give size 40 and position 30.
    return {anchorMin, anchorMax, pivot, offsetMin + size * pivot, size};
}
