// The pointing hand of the tutorial, and the ring that it leaves where it presses. Its animations follow its events:
// onShow, onPress, onHide and onClear.
#pragma once

#include <optional>

#include "engine/math/animation_curve.h"
#include "game/root/game_behaviour.h"

class TutorialHand : public GameBehaviour {
public:
    NAMED_MEMBER_ENUM(TutorialHandState, None = 0, BecomingVisible = 1, Visible = 2, BecomingHidden = 3, Hidden = 4);

    virtual void Show();
    // Leaves the node that it followed.
    void SetPosition(const Vector3& point) override;
    // Follows the node.
    virtual void SetPosition(Node& followed);
    // The object stays active; the hide animation makes it disappear.
    virtual void Hide();
    virtual void Clear();

    void SetHidden();
    void SetVisible() { currentState = TutorialHandState::Visible; }
    void SetState(TutorialHandState state) { currentState = state; }
    void CancelSetVisible() { showing.Stop(); }
    void CancelSetHidden() { hiding.Stop(); }

    TutorialHandState CurrentState() const { return currentState; }
    // Where the picture hangs once it has come to rest, in the space of the hand's node.
    std::optional<Rect> RestingPicture() const;

    // Authored: the picture of the hand, and the ring under its finger.
    Ref<Node> hand;
    Ref<Node> circle;
    float showLength = 0.4f;  // seconds
    float hideLength = 0.25f; // seconds

    Event<> onClear;
    Event<> onShow;
    Event<> onPress;
    Event<> onHide;

    Ref<Node> target;

protected:
    void OnInitialize() override;
    void OnLateUpdate() override;

    void MoveTo(Vector3 point);
    void KeepOnScreen();

    TutorialHandState currentState = TutorialHandState::None;

private:
    Sequence BecomeVisible();
    Sequence BecomeHidden();

    SequenceHandle showing;
    SequenceHandle hiding;
};

// Presses in a steady rhythm.
class TutorialHandPress : public TutorialHand {
public:
    float pressDelay = 0.5f; // seconds

private:
    void OnEnabled() override { delayCurrent = pressDelay; }
    void OnUpdate() override;

    float delayCurrent = 0;
};

// Lets go in a steady rhythm.
class TutorialHandRelease : public TutorialHand {
public:
    float releaseInterval = 0.5f; // seconds
    Event<> onRelease;

private:
    void OnEnabled() override { releaseIntervalTimer = releaseInterval; }
    void OnUpdate() override;

    float releaseIntervalTimer = 0;
};

// Shows a drag: presses at the start, moves to the destination and lets go there.
class TutorialHandMoving : public TutorialHand {
public:
    NAMED_MEMBER_ENUM(MovementType, SnapToStart = 0, Yoyo = 1);

    // Ignored while it is becoming visible or is visible.
    void Show(Node& from, Node& to);
    // Between the points that it has.
    void Show() override;
    void Hide() override;
    void Clear() override;

    // Both ignore none.
    void SetStartingPoint(Node* point);
    void SetDestinationPoint(Node* point);

    // From the fraction of the way travelled to the fraction of the way shown.
    AnimationCurve progressCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float speedAnimation = 1; // world units a second
    Ref<Node> startingPoint;
    Ref<Node> destinationPoint;
    MovementType movement = MovementType::Yoyo;

    // Raised at the destination.
    Event<> onRelease;

private:
    void OnLateUpdate() override;
    float Fraction();

    float progressCurrent = 0; // world units along the way
    bool moveForward = true;
    float distance = 0;
    bool pressed = false; // in this frame, at the start
};
