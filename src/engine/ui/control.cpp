/*
 * Pointer events and settings only change flags, from which the state is derived anew each time. A
 * refresh compares it with the state last shown and starts a transition only when they differ;
 * enabling and disabling show it at once without a fade.
 */
#include "engine/ui/control.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace {

bool GroupsAllowInteraction(const Node* node) {
    for (; node; node = node->Parent()) {
        // The control's own node counts too, and one enabled group that forbids interaction
        // outweighs all that allow it.
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

} // namespace

const Color& ColorBlock::For(ControlState state) const {
    switch (state) {
        case ControlState::Highlighted:
            return highlighted;
        case ControlState::Pressed:
            return pressed;
        case ControlState::Disabled:
            return disabled;
        default:
            return normal;
    }
}

bool Control::IsInteractable() const {
    return interactable && GroupsAllowInteraction(&GetNode());
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshState();
}

ControlState Control::State() const {
    if (!IsInteractable()) return ControlState::Disabled;
    // A press that slides off shows as normal but stays remembered, so sliding back shows it as
    // pressed again.
    if (!pointerInside) return ControlState::Normal;
    return pointerDown ? ControlState::Pressed : ControlState::Highlighted;
}

void Control::RefreshState() {
    // Nothing is refreshed before the first `Show`, which happens on enabling.
    if (IsActiveAndEnabled() && shownState && shownState != State()) Show(false);
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press implies being inside, even if no enter event came first.
    pointerDown = pointerInside = true;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    pointerDown = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    pointerInside = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    pointerInside = false;
    RefreshState();
}

void Control::OnCreated() {
    HitArea::Ensure(GetNode());
}

void Control::OnEnabled() {
    Show(true);
}

void Control::OnDisabled() {
    // Otherwise the control could come back still looking pressed.
    pointerDown = pointerInside = false;
    Show(true);
}

void Control::Show(bool instant) {
    // Stored before the transition, so that a refresh made by a listener compares against the new
    // state.
    shownState = State();
    DoStateTransition(*shownState, instant);
}

void Control::DoStateTransition(ControlState state, bool instant) {
    if (transition == Transition::ColorTint && targetGraphic) {
        // A running fade would overwrite an instant tint on its next frame.
        fade.Stop();
        if (instant) {
            targetGraphic->tint = colors.For(state);
        } else {
            fade = StartSequence(FadeTint(colors.For(state)));
        }
    }
    onStateChanged.InvokeGuarded(state, instant);
}

Sequence Control::FadeTint(Color goal) {
    const Color start = targetGraphic->tint;
    // Time starts at one frame's length, so the first step already shows: a fade of 0.1 s at 0.04
    // s a frame goes to 0.4, 0.8 and then the goal. A duration of 0 goes straight there.
    for (float time = Time::UnscaledDelta(); time < colors.fadeDuration; time += Time::UnscaledDelta()) {
        targetGraphic->tint = Math::Lerp(start, goal, time / colors.fadeDuration);
        co_await NextFrame();
        // The graphic may have gone during the wait.
        if (!targetGraphic) co_return;
    }
    targetGraphic->tint = goal;
}
