// How components hear the pointer. An event starts at the node of the graphic that was hit and climbs to the first node
// with an enabled handler of its kind; all such handlers on that node hear it.
#pragma once

#include <optional>

#include "engine/scene/node.h"

struct PointerEvent {
    // Screen pixels.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // In notches; y is positive away from the player.
    Vector2 wheel;
    // The node of the graphic under the pointer. None during a drag.
    Ref<Node> hit;

    // Where the pointer is in a node's own space. None when the node is on no canvas, or is scaled to nothing.
    std::optional<Vector2> LocalPosition(const Node& node) const;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press is over, wherever the pointer is: it was lifted or cancelled, or became a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Follows `OnPointerUp` when the pointer was lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // The pointer has gone down, and a drag may follow.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    // A drag that every handler on a node refuses goes to one further up that wants it, if there is any.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};
