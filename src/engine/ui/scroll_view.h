// Lets the player drag or wheel a content rectangle about behind a viewport. It glides on after a fling and springs
// back from beyond its ends. Disable it to stop both; code may move the content at any time.
#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    // Makes this a list along one axis: adds a masked "Viewport" that fills the node and, in it, an empty "Content"
    // that starts at the top or left and is as long as the layout group that the caller puts on it. Answers the latter.
    Node& BuildList(Axis axis);

    // On each axis, from 0 with the left or bottom end in view to 1 with the right or top end in view.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float value);

    // In units of the content's parent per second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    // Takes the content's position as last frame's, so that a jump made by code gives no velocity and no event.
    void UpdatePrevData();
    // Forgets where the drag began. One that is still going on continues from where the pointer is next seen.
    void ClearPointerStart() { pointerStart.reset(); }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // A child of the viewport.
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;

    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f; // about the seconds that springing back takes
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of the speed that is left after a second
    float scrollSensitivity = 120;   // units for a notch of the wheel
    float scrollFactor = 1;          // multiplies the pointer's travel

    // Raised with the normalised position, at most once in a frame, when the content has moved.
    Event<Vector2> onValueChanged;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnLateUpdate() override;

    Vector2 ScrollingAxes() const { return {horizontal, vertical}; }
    // The anchored positions between which the content fills the view.
    Rect Limits() const;
    Vector2 KeptInside(Vector2 position) const;
    void Glide(float seconds);

    Vector2 velocity;
    Vector2 previousPosition;
    std::optional<Vector2> pointerStart;
    Vector2 contentStart;
    bool dragging = false;
};
