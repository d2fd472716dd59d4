// Anchoring along one axis, screen points on a canvas, and whether a rectangle is in view.
#pragma once

#include "engine/math/vector.h"

class Canvas;
class RectTransform;

namespace RectTransformExtensions {

// The other axis stays as it is.
void SetAnchorX(RectTransform& rect, float min, float max, float pivot);
void SetAnchorY(RectTransform& rect, float min, float max, float pivot);

} // namespace RectTransformExtensions

namespace CanvasExtensions {

// The world position at which the point meets the canvas, or that of the canvas when it does not.
Vector2 ConvertScreenPoint(const Canvas& parentCanvas, Vector2 screenPoint);

} // namespace CanvasExtensions

namespace MathUGUI {

// A box in the world, its faces included.
struct Bounds {
    Vector3 min;
    Vector3 max;
};

// From the lower left corner to the upper right one, so it is meant for upright rectangles.
Bounds GetBounds(const RectTransform& rect);

bool IsFullyVisibleIN(const RectTransform& rect, const RectTransform& viewport);
bool IsPartiallyVisibleIN(const RectTransform& rect, const RectTransform& viewport);

} // namespace MathUGUI
