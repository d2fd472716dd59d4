/*
 * Adds a short refusal period, state events and sound to the engine's buttons and toggles. A click
 * passes through AcceptClick, which asks SmartCore whether an earlier click still blocks and, if
 * not, starts a new block. The holdable button keeps the press event while the finger is down and
 * feeds copies of it through that same click path from its update.
 */
#include "ui/kit/smart_controls.h"

#include "engine/time/time.h"

bool SmartCore::BlockInteraction(float length) {
    // A refused tap does not lengthen the block. With a length of 0.5, taps at 0, 0.3 and 0.6
    // seconds are accepted, refused and accepted.
    if (Time::Now() < blockUntil) return true;
    blockUntil = Time::Now() + length;
    return false;
}

void SmartCore::ResetInteraction() {
    blockUntil = Time::Now();
}

void SmartCore::DoStateTransition(ControlState state) const {
    if (!useEvents) return;
    switch (state) {
        case ControlState::Normal:
            return onNormal.InvokeGuarded();
        case ControlState::Highlighted:
            return onHighlighted.InvokeGuarded();
        case ControlState::Pressed:
            return onPressed.InvokeGuarded();
        case ControlState::Disabled:
            return onDisabled.InvokeGuarded();
    }
}

void SmartCore::HandleTint(Control::Transition transition, const ColorBlock& colors, ControlState state) const {
    if (transition == Control::Transition::ColorTint) onColorTint.InvokeGuarded(colors.For(state));
}

void SmartButton::OnPointerClick(const PointerEvent& event) {
    // A refused click neither starts a block nor plays the sound.
    if (IsActiveAndEnabled() && !IsInteractable()) return onRefusedClick.InvokeGuarded();
    if (!AcceptClick()) return;
    Button::OnPointerClick(event);
    if (!soundMute) AudioSamplesExtension::Play(soundOnClick);
}

void SmartButtonHoldable::OnPointerDown(const PointerEvent& event) {
    // Comes before the check, so that a press on a button that is not interactable also ends any
    // earlier hold.
    ResetHold();
    if (!IsInteractable()) return;
    SmartButton::OnPointerDown(event);
    eventData = event;
}

void SmartButtonHoldable::OnPointerUp(const PointerEvent& event) {
    SmartButton::OnPointerUp(event);
    ResetHold();
}

void SmartButtonHoldable::OnPointerExit(const PointerEvent& event) {
    SmartButton::OnPointerExit(event);
    ResetHold();
}

// A button hidden under the finger never hears the release, and would go on clicking when it is next shown.
void SmartButtonHoldable::OnDisabled() {
    SmartButton::OnDisabled();
    ResetHold();
}

void SmartButtonHoldable::OnUpdate() {
    if (!eventData || Time::Now() < lastTrigger + currentInterval) return;
    lastTrigger = Time::Now();
    // With the defaults the waits after the first pass are 0.15, 0.1, 0.05 and then 0.02 seconds,
    // where the minimum holds.
    currentInterval = std::max(currentInterval - intervalDecrease, triggerMinimumInterval);
    // The first pass after a press only starts the clock; later ones click. The click gets a copy,
    // because a listener that hides the button brings on ResetHold, which destroys the stored
    // event.
    if (std::exchange(isFirstPressDone, true)) OnPointerClick(PointerEvent(*eventData));
}

void SmartButtonHoldable::ResetHold() {
    eventData.reset();
    isFirstPressDone = false;
    currentInterval = triggerInterval;
}

void SmartToggle::OnPointerClick(const PointerEvent& event) {
    if (AcceptClick()) Toggle::OnPointerClick(event);
}
