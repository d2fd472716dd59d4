/*
 * Drags and the wheel write the content's anchored position directly, within the range that
 * `Limits` works out. The late update measures a speed from those moves while a drag lasts, and
 * afterwards lets the content glide or spring back. It also compares the position with the
 * previous one to raise a single change event, which covers moves made by other code.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/size_fitter.h"

namespace {

constexpr float restingSpeed = 4; // units per second
constexpr float restingDistance = 0.1f;
constexpr float flingResponse = 25; // how quickly the measured speed follows the pointer, per second

// How far the content follows a pull beyond its end: less and less, and never by more than the view's size.
float RubberBand(float pull, float viewSize) {
    // A pull of 100 in a view of 200 shows as about 43. The test for 0 avoids 0 / 0 in a view
    // without size.
    constexpr float give = 0.55f;
    return pull == 0 ? 0 : pull * give * viewSize / (std::abs(pull) * give + viewSize);
}

// One exact step of a critically damped spring whose rest is at 0.
void Spring(float& offset, float& speed, float settleTime, float seconds) {
    // The floor keeps a settle time of 0 from dividing by zero.
    const float frequency = 2 / std::max(settleTime, 0.001f);
    const float decay = std::exp(-frequency * seconds);
    // Taken from the old offset and speed, before both are overwritten.
    const float push = (speed + frequency * offset) * seconds;
    offset = (offset + push) * decay;
    speed = (speed - frequency * push) * decay;
}

} // namespace

Node& ScrollView::BuildList(Axis axis) {
    horizontal = axis == AxisX;
    vertical = axis == AxisY;
    Node& view = AddRect<Mask>(GetNode(), "Viewport").GetNode();
    // Has no length along the axis until the fitter gives it one; across the axis it stretches
    // with the view.
    Node& list = AddRect(view, "Content", horizontal ? Place::Left(0) : Place::Top(0));
    list.Add<SizeFitter>(horizontal ? Fit::Preferred : Fit::None, vertical ? Fit::Preferred : Fit::None);
    viewport = RectOf(view);
    content = RectOf(list);
    return list;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vector2 travelled = limits.max - content->AnchoredPosition();
    const auto fraction = [&](Axis axis) {
        // Content that cannot travel answers 0 instead of dividing by zero. With limits -300 and
        // 0, position -75 gives 0.25.
        return limits.Size()[axis] > 0 ? travelled[axis] / limits.Size()[axis] : 0;
    };
    return {fraction(AxisX), fraction(AxisY)};
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
    Layout::RebuildDirty();
    const Rect limits = Limits();
    Vector2 position = content->AnchoredPosition();
    // Values outside 0 to 1 put the content beyond its ends.
    position[axis] = Math::LerpUnclamped(limits.max[axis], limits.min[axis], value);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::UpdatePrevData() {
    previousPosition = content->AnchoredPosition();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // A pull of 12 across and 5 up counts as horizontal, so a purely vertical view refuses it. A
    // tie counts as vertical.
    const Vector2 travel = glm::abs(event.position - event.pressPosition);
    return travel.x > travel.y ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    dragging = true;
    pointerStart = event.LocalPosition(viewport->GetNode());
    contentStart = content->AnchoredPosition();
    UpdatePrevData();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    // Starts again from the content's present position, so it does not jump. If the pointer still
    // cannot be located, the lookup below fails too.
    if (!pointerStart) OnBeginDrag(event);
    const std::optional<Vector2> pointer = event.LocalPosition(viewport->GetNode());
    if (!pointer) return;

    const Vector2 wanted = contentStart + (*pointer - *pointerStart) * scrollFactor * ScrollingAxes();
    Vector2 position = KeptInside(wanted);
    if (movement == Movement::Elastic) {
        // Content that was caught beyond its end is pulled on from there.
        const Vector2 caught = contentStart - KeptInside(contentStart);
        for (const Axis axis : {AxisX, AxisY}) {
            const float beyond = wanted[axis] - position[axis];
            // Content caught 20 beyond its end and pulled to 120 beyond keeps those 20 in full;
            // only the other 100 are damped. Damping it all would make the content jump when
            // caught.
            const float free = Math::Clamp(beyond, std::min(caught[axis], 0.0f), std::max(caught[axis], 0.0f));
            position[axis] += free + RubberBand(beyond - free, viewport->Size()[axis]);
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    // Springing back still happens without inertia, as it starts from the position, not the speed.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Most wheels turn one way only, so that way also drives a row.
    const Vector2 notches = vertical ? -event.wheel : Vector2(event.wheel.y - event.wheel.x, 0);
    content->SetAnchoredPosition(
        KeptInside(content->AnchoredPosition() + notches * scrollSensitivity * ScrollingAxes()));
    StopMovement();
}

void ScrollView::OnCreated() {
    HitArea::Ensure(GetNode());
}

void ScrollView::OnDisabled() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content || !viewport) return;
    // The limits depend on the content's size, which may have been changed in this frame.
    Layout::RebuildDirty();

    const float seconds = Time::UnscaledDelta();
    if (!dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vector2 measured = (content->AnchoredPosition() - previousPosition) / seconds;
        // The old speed's weight falls with time, to about 0.66 after 1/60 s, so the response does
        // not depend on the frame rate. The measurement needs the previous position, which is
        // updated further down.
        velocity = Math::Lerp(measured, velocity, std::exp(-flingResponse * seconds));
    }

    if (content->AnchoredPosition() == previousPosition) return;
    UpdatePrevData();
    onValueChanged.InvokeGuarded(NormalizedPosition());
}

Rect ScrollView::Limits() const {
    const Vector2 scale = content->GetNode().LocalScale();
    const Vector2 size = content->Size() * scale;
    const Vector2 anchorPoint = content->AnchorPoint();

    // Content smaller than the view is padded to the view's size about its pivot, and so cannot move.
    const Rect view = viewport->LocalRect();
    const Vector2 padded = glm::max(size, view.Size());
    // For a view from -100 to 100 and content 500 tall, with its pivot and anchors at the top, the
    // limits are 0 and 300.
    const Vector2 highest = view.min + padded * content->Pivot() - anchorPoint;
    return {highest - (padded - view.Size()), highest};
}

Vector2 ScrollView::KeptInside(Vector2 position) const {
    if (movement == Movement::Unrestricted) return position;
    const Rect limits = Limits();
    // An axis that does not scroll keeps its position, even outside the limits.
    return glm::mix(position, glm::clamp(position, limits.min, limits.max), glm::bvec2(horizontal, vertical));
}

void ScrollView::Glide(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 inside = KeptInside(position);
    if (position == inside && velocity == Vector2()) return;

    for (const Axis axis : {AxisX, AxisY}) {
        float beyond = position[axis] - inside[axis];
        if (beyond != 0) {
            Spring(beyond, velocity[axis], elasticity, seconds);
            position[axis] = inside[axis] + (std::abs(beyond) < restingDistance ? 0 : beyond);
        } else {
            // At the default rate, half a second leaves about 0.37 of the speed.
            velocity[axis] *= std::pow(decelerationRate, seconds);
            position[axis] += velocity[axis] * seconds;
        }
        // Both tests are needed: a spring at its furthest point is slow but not at rest.
        if (std::abs(velocity[axis]) < restingSpeed && std::abs(beyond) < restingDistance) velocity[axis] = 0;
    }
    // Clamped content never springs; reaching an end on one axis stops both.
    if (movement == Movement::Clamped && KeptInside(position) != position) {
        position = KeptInside(position);
        StopMovement();
    }
    content->SetAnchoredPosition(position);
}
