#include "ui/shell/screen_effects.h"

#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"

void UI_ScreenBorderEffect::PlayThreeOfAKindMergeAnimation() {
    AnimatorExtension::SetTrigger(animator, threeOfAKindMerge);
}

// The text is a child of the component's node, which stays active so that the wait can run on it.
void UI_ScreenTextAnimation::DoShowSequence() {
    showing.Stop();
    showing = StartSequence(ShowFor());
}

Sequence UI_ScreenTextAnimation::ShowFor() {
    for (Node* text : GetNode().Children()) text->SetActive(true);
    co_await Seconds(hideAfterDuration);
    for (Node* text : GetNode().Children()) text->SetActive(false);
}
