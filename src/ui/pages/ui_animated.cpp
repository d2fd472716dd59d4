/*
 * Runs a panel's opening and closing as sequences, with two flags for its state. Opening sets
 * requested, then visible; closing clears requested at once and visible after the delay.
 */
#include "ui/pages/ui_animated.h"

#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"

void UIAnimated::Open() {
    GetNode().SetActive(true);
    routine = StartSequence(_Show());
}

void UIAnimated::Close() {
    if (!AllowedToClose()) return;
    isRequested = false;
    TriggerHide();
    routine = StartSequence(_Hide());
}

void UIAnimated::TriggerShow() {
    // A trigger can stay set until a transition uses it, so the opposite one is cleared first.
    AnimatorExtension::ResetTrigger(animator, animHide);
    AnimatorExtension::SetTrigger(animator, animShow);
}

void UIAnimated::TriggerHide() {
    AnimatorExtension::ResetTrigger(animator, animShow);
    AnimatorExtension::SetTrigger(animator, animHide);
}

void UIAnimated::ResetTriggers() {
    AnimatorExtension::ResetTrigger(animator, animShow);
    AnimatorExtension::ResetTrigger(animator, animHide);
}

void UIAnimated::SetClosed() {
    isVisible = false;
    isRequested = false;
    // Also ends a show still waiting on its conditions, which would otherwise bring the panel
    // back.
    GetNode().StopAllSequences();
    GetNode().SetActive(false);
}

void UIAnimated::OnShow() {
    isVisible = true;
    TriggerShow();
}

Sequence UIAnimated::_Show() {
    constexpr float pollInterval = 0.1f; // seconds

    if (IsRequestedOrVisible()) co_return;
    MarkAsRequested();
    while (WaitForConditions()) co_await Seconds(pollInterval);
    OnShow();
}

Sequence UIAnimated::_Hide() {
    co_await Seconds(closeDelay);
    SetClosed();
}
