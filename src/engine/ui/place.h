// Where a rectangle sits in its parent, as one short value for builder functions. Lengths are canvas units; y is up.
//
//     Place::Fill(24)                                  // the parent, less 24 on every side
//     Place::Top(160, {.left = 20, .right = 20})       // a strip along the top edge
//     Place::At(Anchor::topRight, {-30, -30}, {96, 96}) // 30 in from that corner
#pragma once

#include "engine/math/vector.h"

// Indexes a `Vector2`.
enum Axis { AxisX, AxisY };

// Points of a rectangle, as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vector2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vector2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};

} // namespace Anchor

// Distances inwards from the four edges.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float each) { return {each, each, each, each}; }
    static constexpr Margins Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }

    bool operator==(const Margins&) const = default;
};

struct Place {
    // Fractions of the parent. Where the two differ, the rectangle stretches with it.
    Vector2 anchorMin = Anchor::center;
    Vector2 anchorMax = Anchor::center;
    // A fraction of the rectangle itself: the node's origin, about which it turns and scales.
    Vector2 pivot = Anchor::center;
    // From the anchors to the pivot.
    Vector2 anchoredPosition;
    // The size, less the distance between the anchors.
    Vector2 sizeDelta{100, 100};

    // The rectangle's own `anchor` point lies `offset` from the parent's.
    static Place At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, anchor, anchor, offset, size}; }
    // The rectangle's centre lies `offset` from the parent's `anchor` point.
    static Place Around(Vector2 anchor, Vector2 offset, Vector2 size) {
        return {anchor, anchor, Anchor::center, offset, size};
    }
    static Place Center(Vector2 size, Vector2 offset = {}) { return At(Anchor::center, offset, size); }

    static Place Fill(const Margins& margins = {}) { return Span(Anchor::bottomLeft, Anchor::topRight, margins); }
    static Place Fill(float margin) { return Fill(Margins::All(margin)); }
    // The part of the parent between two anchors.
    static Place Span(Vector2 anchorMin, Vector2 anchorMax, const Margins& margins = {});

    // Strips along an edge, with the pivot on that edge. The margin of the opposite edge is not used.
    static Place Top(float height, const Margins& margins = {});
    static Place Bottom(float height, const Margins& margins = {});
    static Place Left(float width, const Margins& margins = {});
    static Place Right(float width, const Margins& margins = {});

    // The same rectangle about another pivot.
    Place WithPivot(Vector2 point) const;

    // From the anchors to the lower left and upper right corners.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Place WithOffsets(Vector2 offsetMin, Vector2 offsetMax) const;

    bool operator==(const Place&) const = default;
};
