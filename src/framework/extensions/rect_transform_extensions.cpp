/*
 * Changes a rectangle's anchors one axis at a time, maps screen points into the world, and tests
 * rectangles against a viewport. The visibility tests reduce both rectangles to world boxes and
 * compare corners.
 */
#include "framework/extensions/rect_transform_extensions.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

void SetAnchor(RectTransform& rect, Axis axis, float min, float max, float pivot) {
    // Works on a copy, so the other axis and the rest of the placement go back unchanged in one
    // call.
    Place place = rect.GetPlace();
    place.anchorMin[axis] = min;
    place.anchorMax[axis] = max;
    place.pivot[axis] = pivot;
    rect.SetPlace(place);
}

// Holds only when x, y and z all comply, so depth counts in the visibility tests too. Equal values
// pass.
bool IsAtMost(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(a, b));
}

} // namespace

void RectTransformExtensions::SetAnchorX(RectTransform& rect, float min, float max, float pivot) {
    SetAnchor(rect, AxisX, min, max, pivot);
}

void RectTransformExtensions::SetAnchorY(RectTransform& rect, float min, float max, float pivot) {
    SetAnchor(rect, AxisY, min, max, pivot);
}

Vector2 CanvasExtensions::ConvertScreenPoint(const Canvas& parentCanvas, Vector2 screenPoint) {
    const Node& node = parentCanvas.GetNode();
    // A miss falls back to the local origin, which the line below turns into the canvas's own
    // position.
    const Vector2 local = parentCanvas.ScreenToLocal(node, screenPoint).value_or(Vector2());
    return Vector2(node.TransformPoint(Vector3(local, 0)));
}

MathUGUI::Bounds MathUGUI::GetBounds(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return {corners[0], corners[2]};
}

bool MathUGUI::IsFullyVisibleIN(const RectTransform& rect, const RectTransform& viewport) {
    const Bounds box = GetBounds(rect);
    const Bounds view = GetBounds(viewport);
    const auto isInView = [&](const Vector3& point) { return IsAtMost(view.min, point) && IsAtMost(point, view.max); };
    return isInView(box.min) && isInView(box.max);
}

bool MathUGUI::IsPartiallyVisibleIN(const RectTransform& rect, const RectTransform& viewport) {
    const Bounds box = GetBounds(rect);
    const Bounds view = GetBounds(viewport);
    // Boxes overlap when each starts before the other ends. Along one axis, a box from 8 to 12 is
    // partly in a view from 0 to 10, since 0 <= 12 and 8 <= 10, but not fully, since 12 > 10.
    return IsAtMost(view.min, box.max) && IsAtMost(box.min, view.max);
}
