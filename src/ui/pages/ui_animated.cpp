#include "ui/pages/ui_animated.h"

#include "engine/animation/animator.h"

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
    animator->ResetTrigger(animHide);
    animator->SetTrigger(animShow);
}

void UIAnimated::TriggerHide() {
    animator->ResetTrigger(animShow);
    animator->SetTrigger(animHide);
}

void UIAnimated::ResetTriggers() {
    animator->ResetTrigger(animShow);
    animator->ResetTrigger(animHide);
}

void UIAnimated::SetClosed() {
    isVisible = false;
    isRequested = false;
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
