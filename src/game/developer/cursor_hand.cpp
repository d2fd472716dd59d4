/*
 * Draws a hand where the pointer is and a ring at each press, while the system's pointer stays
 * hidden. CursorHand reads the input and tells its controller, which passes the position to the
 * pool of circles if rings are wanted. A circle is free while its node is inactive, so Deactivate
 * is what returns it to the pool.
 */
#include "game/developer/cursor_hand.h"

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

namespace {

void ShowSystemPointer(bool visible) {
    DeviceScreen& screen = App().GetPlatform().Screen();
    // Called every frame, so the platform is only told when the state really changes.
    if (screen.IsPointerVisible() != visible) screen.SetPointerVisible(visible);
}

void CentreOn(Component& part, Vector2 position) {
    RectTransform& rect = RectOf(part);
    rect.SetPlace(Place::Center(rect.Size(), position));
}

} // namespace

void CursorCircle::Deactivate() {
    GetNode().SetActive(false);
}

CursorCircle* CursorCircleController::GetCircle() const {
    for (const Ref<CursorCircle>& circle : circles) {
        if (circle && !circle->GetNode().IsActiveInHierarchy()) return circle.Get();
    }
    return nullptr;
}

void CursorCircleController::ShowCircle(Vector2 position) const {
    CursorCircle* circle = GetCircle();
    // With every circle in use, the press simply leaves no ring.
    if (!circle) return;
    // Placed before it is activated, so that it does not appear at its previous spot.
    CentreOn(*circle, position);
    circle->GetNode().SetActive(true);
}

void CursorHand::Touch() {
    onTouch.Invoke();
    // A finger lands without having moved there, so the hand itself is still where the last one left.
    controller->ShowCircle(PointerOnCanvas());
}

void CursorHand::OnUpdate() {
    if (Input::PointerPressed()) {
        isPressed = true;
        Touch();
    }
    // Checked after the press, so a press and release within one frame fire both events and end up
    // released.
    if (Input::PointerReleased()) {
        isPressed = false;
        onRelease.Invoke();
    }
    animator->SetBool("isPressed", isPressed);
}

void CursorHand::OnLateUpdate() {
    CentreOn(*this, PointerOnCanvas());
}

Vector2 CursorHand::PointerOnCanvas() const {
    const Canvas& canvas = *GetNode().GetInParents<Canvas>();
    // A pointer that cannot be mapped onto the canvas counts as being at its middle.
    return canvas.ScreenToLocal(canvas.GetNode(), Input::PointerPosition()).value_or(Vector2());
}

void CursorHandController::ShowCircle(Vector2 position) const {
    if (useTouchCircles) circleController->ShowCircle(position);
}

void CursorHandController::OnCreated() {
    ShowSystemPointer(false);
    // Touch goes through this link, so it must be set before the first press.
    hand->controller = this;
}

void CursorHandController::OnUpdate() {
    // Repeated each frame, in case the pointer has been made visible in the meantime.
    ShowSystemPointer(false);
}

void CursorHandController::OnDisabled() {
    ShowSystemPointer(true);
}

void CursorHandController::OnPause(bool paused) {
    ShowSystemPointer(paused);
}
