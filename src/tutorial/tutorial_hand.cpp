/*
 * Moves a pointing hand and its ring to a point or along with a node, and times how it appears and
 * disappears. Show and Hide raise an event and start a sequence that changes currentState after a
 * delay; each stops the other's sequence first, so that an old wait cannot overrule a newer call.
 * Clear drops the target and both sequences and leaves the state at None, from which Show works
 * again. The derived hands add repeated presses, repeated releases, or a drag between two nodes
 * that runs only while the state is Visible.
 */
#include "tutorial/tutorial_hand.h"

#include <glm/geometric.hpp>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_focus.h"

void TutorialHand::OnInitialize() {
    currentState = TutorialHandState::Hidden;
    Clear();
}

void TutorialHand::OnLateUpdate() {
    if (target) MoveTo(GuidancePoint(*target));
}

void TutorialHand::MoveTo(Vector3 point) {
    if (hand) hand->SetPosition(point);
    if (circle) circle->SetPosition(point);
    // Has to come last, since it measures from the position that the hand has just been given.
    KeepOnScreen();
}

std::optional<Rect> TutorialHand::RestingPicture() const {
    const Node* picture = hand ? hand->FindDescendant("Picture") : nullptr;
    const auto* shape = picture ? picture->Get<RectTransform>() : nullptr;
    if (!shape) return std::nullopt;
    const Vector2 finger(GetNode().InverseTransformPoint(hand->Position()));
    const Vector2 size = shape->SizeDelta();
    const Vector2 pivot = shape->Pivot();
    const Vector3 turn = hand->LocalScale();
    // The share of the picture's size left of and below the finger; a negative scale mirrors it.
    // With pivot (0, 1) and size 100 by 80 the picture spans x 0 to 100 and y -80 to 0 from the
    // finger; turned in x, it spans -100 to 0.
    const Vector2 low{turn.x < 0 ? 1 - pivot.x : pivot.x, turn.y < 0 ? 1 - pivot.y : pivot.y};
    return Rect{finger - low * size, finger + (Vector2(1) - low) * size};
}

// The picture hangs below and right of its finger: by the screen's right or bottom edge it would run off, so it turns
// to hang inwards there, about the finger, which stays where it points.
void TutorialHand::KeepOnScreen() {
    const auto* screen = GetNode().Get<RectTransform>();
    const auto* canvas = GetNode().GetInParents<Canvas>();
    if (!hand || !screen || !canvas || !canvas->IsOnScreen()) return;
    const Node* picture = hand->FindDescendant("Picture");
    const auto* shape = picture ? picture->Get<RectTransform>() : nullptr;
    if (!shape) return;
    const Vector2 finger(GetNode().InverseTransformPoint(hand->Position()));
    const Vector2 size = shape->SizeDelta();
    // Measured as if the picture were not turned, so the answer does not depend on the present
    // scale and cannot flip back and forth between frames. With the finger at 350, pivot 0 and
    // width 100 the edge is 450; on a screen that ends at 400 it turns, and covers 250 to 350.
    const float right = finger.x + (1 - shape->Pivot().x) * size.x;
    const float bottom = finger.y - shape->Pivot().y * size.y; // y grows upwards
    const Rect& area = screen->LocalRect();
    hand->SetLocalScale({right > area.max.x ? -1.0f : 1.0f, bottom < area.min.y ? -1.0f : 1.0f, 1.0f});
}

void TutorialHand::Show() {
    if (currentState == TutorialHandState::BecomingVisible || currentState == TutorialHandState::Visible) return;
    GetNode().SetActive(true);
    // A hide still waiting would otherwise end in Clear and take the state away from the hand just
    // shown.
    hiding.Stop();
    currentState = TutorialHandState::BecomingVisible;
    onShow.Invoke();
    showing = StartSequence(BecomeVisible());
}

Sequence TutorialHand::BecomeVisible() {
    co_await Seconds(showLength);
    currentState = TutorialHandState::Visible;
}

void TutorialHand::Hide() {
    if (currentState == TutorialHandState::BecomingHidden || currentState == TutorialHandState::Hidden) return;
    showing.Stop();
    currentState = TutorialHandState::BecomingHidden;
    onHide.Invoke();
    // Without a target the hand stays where it is while it disappears, rather than following the
    // node.
    target = nullptr;
    hiding = StartSequence(BecomeHidden());
}

Sequence TutorialHand::BecomeHidden() {
    co_await Seconds(hideLength);
    currentState = TutorialHandState::Hidden;
    // Clear is virtual, so a moving hand also goes back to its starting point here.
    Clear();
}

void TutorialHand::Clear() {
    currentState = TutorialHandState::None;
    onClear.Invoke();
    target = nullptr;
    showing.Stop();
    hiding.Stop();
}

void TutorialHand::SetPosition(Node& followed) {
    target = followed;
    // Moves at once, without waiting for the next late update.
    MoveTo(GuidancePoint(followed));
}

void TutorialHand::SetPosition(const Vector3& point) {
    target = nullptr;
    MoveTo(point);
}

void TutorialHand::SetHidden() {
    currentState = TutorialHandState::Hidden;
    Clear();
}

void TutorialHandPress::OnUpdate() {
    delayCurrent -= Time::Delta();
    if (delayCurrent > 0) return;
    // Starts from the full delay and drops the overshoot, so there is one press a frame at most:
    // with a delay of 0.5 a frame of 1.2 seconds still gives a single press.
    delayCurrent = pressDelay;
    onPress.Invoke();
}

void TutorialHandRelease::OnUpdate() {
    releaseIntervalTimer -= Time::Delta();
    if (releaseIntervalTimer > 0) return;
    releaseIntervalTimer = releaseInterval;
    onRelease.Invoke();
}

void TutorialHandMoving::Show(Node& from, Node& to) {
    if (currentState == TutorialHandState::BecomingVisible || currentState == TutorialHandState::Visible) return;
    onClear.Invoke();
    // The qualified name matters: a plain Show() would reach the override below, which calls this
    // overload again without end.
    TutorialHand::Show();
    GetNode().SetActive(true);
    progressCurrent = 0;
    GetNode().SetPosition(from.Position());
    startingPoint = from;
    destinationPoint = to;
    distance = glm::distance(from.Position(), to.Position());
    if (hand && circle) {
        const Vector3 start = from.Position();
        hand->SetPosition(start + (to.Position() - start) * progressCurve.Evaluate(0));
        circle->SetPosition(hand->Position());
    }
    moveForward = true;
}

void TutorialHandMoving::Show() {
    if (startingPoint && destinationPoint) Show(*startingPoint, *destinationPoint);
}

void TutorialHandMoving::Hide() {
    TutorialHand::Hide();
}

void TutorialHandMoving::Clear() {
    TutorialHand::Clear();
    if (startingPoint) {
        GetNode().SetPosition(startingPoint->Position());
        if (hand) hand->SetPosition(startingPoint->Position());
    }
    progressCurrent = 0;
}

void TutorialHandMoving::SetStartingPoint(Node* point) {
    if (point) startingPoint = *point;
}

void TutorialHandMoving::SetDestinationPoint(Node* point) {
    if (point) destinationPoint = *point;
}

void TutorialHandMoving::OnLateUpdate() {
    pressed = false;
    if (!startingPoint || !destinationPoint || !hand || !circle) return;
    // While the hand is still appearing, the progress is held at 0, so the drag sets out from the
    // start once it is visible.
    if (currentState != TutorialHandState::Visible) {
        progressCurrent = 0;
        return;
    }
    const Vector3 start = startingPoint->Position();
    const Vector3 end = destinationPoint->Position();
    // Measured anew each frame because both nodes may move. At zero Fraction would divide by
    // nothing, hence the return below.
    distance = glm::distance(start, end);
    if (distance <= 0) return;
    progressCurrent += Time::Delta() * speedAnimation * (moveForward ? 1.0f : -1.0f);
    hand->SetPosition(start + (end - start) * Fraction());
    // Fraction sets pressed, so this has to follow it. The ring moves only on a press at the start
    // and stays behind while the hand travels.
    if (pressed) circle->SetPosition(hand->Position());
}

float TutorialHandMoving::Fraction() {
    float t = progressCurrent / distance;
    if (movement == MovementType::SnapToStart) {
        moveForward = true;
        if (t > 1) {
            // The next round starts from 0, yet this frame still shows the hand at the
            // destination. Release and the press of the next round are raised together.
            progressCurrent = 0;
            onRelease.Invoke();
            onPress.Invoke();
            t = 1;
        }
    } else if (moveForward && t > 1) {
        moveForward = false;
        onRelease.Invoke();
        t = 1;
    } else if (!moveForward && progressCurrent < 0) {
        // Back at the start, the hand turns round and presses again. With a distance of 4 and a
        // progress of 1 on the way, t is 0.25; below 0 it is held at 0.
        moveForward = true;
        onPress.Invoke();
        pressed = true;
        t = 0;
    }
    return progressCurve.Evaluate(t);
}
