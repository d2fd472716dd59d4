// Moves a scroll view's content to one of its children, at once or along a curve. The view cannot be dragged meanwhile.
#pragma once

#include "engine/math/animation_curve.h"
#include "engine/ui/scroll_view.h"

class ScrollControl : public Component {
public:
    // Both start a frame later, and cancel the scroll before. With no target, nothing.
    void ScrollTo(const Node* target);
    void SnapTo(const Node* target);

    void SnapTo(Vector2 position);
    void CancelScrolling();

    // The content's position that brings the child to the anchor point.
    Vector2 GetScreenPositionOfChild(const Node& child) const;

    // While set, the end of a scroll leaves the view disabled.
    void SetTutorialIsControlling(bool value) { tutorialControlsState = value; }

    RectTransform& ScrollRectTransform() const { return *scrollRect->content; }
    Vector2 CurrentPosition() const { return ScrollRectTransform().AnchoredPosition(); }
    bool IsScrolling() const { return isScrolling.IsRunning(); }
    bool IsHorizontal() const { return scrollRect->horizontal; }
    bool IsVertical() const { return scrollRect->vertical; }

    // With every position that this component sets.
    Event<Vector2> onAutoScrollChanged;

    Ref<ScrollView> scrollRect;
    float animateToSectionDuration = 0.5f; // seconds
    AnimationCurve animateToSectionCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float viewportAnchorPoint = 0.5f; // from the left or the top
    float snapDeadzone = 1;           // a shorter way is not animated

private:
    void OnDisabled() override;

    Sequence AnimateTo(Ref<const Node> target);
    Sequence JumpTo(Ref<const Node> target);
    void ReleaseView();

    bool tutorialControlsState = false;
    bool holdsView = false; // the view was disabled for a scroll
    SequenceHandle isScrolling;
};
