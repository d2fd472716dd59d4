/*
 * Moves the content by running one sequence at a time: AnimateTo over several frames, or JumpTo
 * after one. A new request for a node first stops the running sequence. AnimateTo disables the
 * view so that a drag and the animation do not both move the content. ReleaseView ends that hold
 * when the scroll finishes, is cancelled, or is cut off as the component is disabled.
 */
#include "ui/widgets/scroll_control.h"

#include "engine/time/time.h"
#include "engine/ui/layout.h"

void ScrollControl::ScrollTo(const Node* target) {
    if (!target) return;
    CancelScrolling();
    if (glm::distance(GetScreenPositionOfChild(*target), CurrentPosition()) < snapDeadzone) return SnapTo(target);
    isScrolling = StartSequence(AnimateTo(target));
}

void ScrollControl::SnapTo(const Node* target) {
    if (!target) return;
    CancelScrolling();
    isScrolling = StartSequence(JumpTo(target));
}

void ScrollControl::SnapTo(Vector2 position) {
    ScrollRectTransform().SetAnchoredPosition(position);
    onAutoScrollChanged.Invoke(position);
}

void ScrollControl::CancelScrolling() {
    if (!IsScrolling()) return;
    // A stopped sequence does not reach its own ReleaseView, so the call is made below.
    isScrolling.Stop();
    scrollRect->UpdatePrevData();
    ReleaseView();
    scrollRect->StopMovement();
    scrollRect->ClearPointerStart();
}

Vector2 ScrollControl::GetScreenPositionOfChild(const Node& child) const {
    Layout::RebuildDirty(); // the child may have been added since the last layout
    const Vector2 travel =
        glm::abs(Vector2(child.LocalPosition())) - scrollRect->viewport->Size() * viewportAnchorPoint;
    // With a viewport 1000 high and the anchor at 0.5, a child 1200 down needs a travel of 700. A
    // child 300 down would need -200, which becomes 0, so the content is not pulled past its
    // start.
    const Vector2 kept = glm::clamp(travel, Vector2(0), ScrollRectTransform().Size());
    return {IsHorizontal() ? -kept.x : CurrentPosition().x, IsVertical() ? kept.y : CurrentPosition().y};
}

// A scroll that is cut off would leave the list frozen when its screen next opens.
void ScrollControl::OnDisabled() {
    if (holdsView && scrollRect) ReleaseView();
}

Sequence ScrollControl::AnimateTo(Ref<const Node> target) {
    holdsView = true;
    scrollRect->SetEnabled(false);
    co_await NextFrame();

    const Vector2 start = CurrentPosition();
    const Vector2 targetPosition = target ? GetScreenPositionOfChild(*target) : start;
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / animateToSectionDuration;
        // This overload sets the position without cancelling; the one for nodes would stop this
        // very sequence.
        SnapTo(Math::Lerp(start, targetPosition, animateToSectionCurve.Evaluate(progress)));
        co_await NextFrame();
    }
    ReleaseView();
}

Sequence ScrollControl::JumpTo(Ref<const Node> target) {
    co_await NextFrame();
    if (target) SnapTo(GetScreenPositionOfChild(*target));
    ReleaseView();
}

void ScrollControl::ReleaseView() {
    holdsView = false;
    if (!tutorialControlsState) scrollRect->SetEnabled(true);
}
