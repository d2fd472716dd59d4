// Turns the pointer into events on the interface, at the start of each frame. It looks for what lies under the pointer
// only in frames in which the pointer did something.
#pragma once

#include "engine/core/application.h"
#include "engine/ui/pointer_event.h"

class PointerSystem : public System {
public:
    static PointerSystem& Get() { return App().Local<PointerSystem>(); }

    // The node that would hear a press on the graphic of `hit`.
    static Node* PressTarget(Node* hit);

    PointerSystem();

    // As of the pointer's latest action, before any handler of that action changed the interface.
    bool IsPointerOverUi() const { return overUi; }
    const PointerEvent& LastEvent() const { return event; }

    void Run(FramePhase phase) override;

    // How far a press must move to become a drag, in pixels.
    int dragThreshold = 10;

private:
    void Hover(Node* target);
    void Press();
    void Move();
    void BeginDrag();
    void EndPress();
    void Release(bool lifted);

    PointerEvent event;
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragged; // until the drag begins, the nearest node that could take one
    bool dragging = false;
    bool overUi = false;
};
