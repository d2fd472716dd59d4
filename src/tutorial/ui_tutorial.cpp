/*
 * Puts the tutorial's text bubble, hands and focuses in place and keeps the bubble's tail aimed at
 * what they show. A bubble has either a fixed position or a target beside which PlaceBeside sets
 * it, and besideTarget tells which. While the bubble is shown, OnLateUpdate repeats the placing or
 * the aiming each frame, because targets, hand and focus can move. Positions are compared in the
 * space of the bubble's parent, into which SeenIn brings targets from other canvases.
 */
#include "tutorial/ui_tutorial.h"

#include <algorithm>

#include "battle/world/gameplay_controller.h"
#include "battle/world/world_controller.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"

namespace {

bool IsShown(const Component& component) {
    // Tests the node's own switch and not the state of a hand or focus. A hand's Hide leaves its
    // node active, so a hand that has finished hiding still counts as shown.
    return component.GetNode().IsActiveSelf();
}

// Keeps the tail clear of the bubble's rounded corners.
constexpr float tailInset = 70;

struct Seen {
    Vector3 middle;
    float halfHeight = 0; // for a target over the battlefield
};

// Where a target lies in the bubble's content as the player sees it. One over the battlefield is seen through the
// battlefield's camera, at a size that the camera sets: the bubble keeps clear of its edge as seen.
Seen SeenIn(const Node& content, const Node& target) {
    const Vector3 middle = GuidancePoint(target);
    const auto* from = target.GetInParents<Canvas>();
    const auto* to = content.GetInParents<Canvas>();
    const Camera* camera = from && !from->IsOnScreen() ? from->GetCamera() : nullptr;
    // For a target on a screen canvas, or where a camera or canvas is lacking, the world point is
    // converted directly and the half height stays 0.
    if (!camera || !to) return {content.InverseTransformPoint(middle)};
    const auto inContent = [&](Vector3 world) {
        const std::optional<Vector2> seen = to->ScreenToLocal(content, Vector2(camera->WorldToScreenPoint(world)));
        return seen ? *seen : Vector2(content.InverseTransformPoint(world));
    };
    const Vector2 seenMiddle = inContent(middle);
    float half = 0;
    if (const auto* rect = target.Get<RectTransform>()) {
        for (const Vector3& corner : rect->WorldCorners()) {
            // The corner farthest from the middle in y decides: with the middle at 100 and corners
            // at 70 and 130 the half height is 30.
            half = std::max(half, std::abs(inContent(corner).y - seenMiddle.y));
        }
    }
    return {Vector3(seenMiddle, 0), half};
}

} // namespace

void UI_Tutorial::OnInitialize() {
    const LevelUIController& levelUI = *World().levelUI;
    WorldSpaceUI_focus = levelUI.WorldSpaceUI_focus;
    WorldSpaceUI_tutorialHand = levelUI.WorldSpaceUI_tutorialHand;
    WorldSpaceUI_tutorialHandMoving = levelUI.WorldSpaceUI_tutorialHandMoving;
    // Either kind of hand may be absent, hence the check in the loop. The world-space ones have to
    // be fetched above before they can be initialized here.
    for (TutorialHand* hand : {static_cast<TutorialHand*>(UI_tutorialHand.Get()),
                               static_cast<TutorialHand*>(WorldSpaceUI_tutorialHand.Get()),
                               static_cast<TutorialHand*>(WorldSpaceUI_tutorialHandMoving.Get())}) {
        if (hand) hand->Initialize(*this);
    }
}

void UI_Tutorial::ShowText(std::string text, float x, float y) {
    // Cleared first, or the next late update would pull the bubble back beside its former target.
    besideTarget = nullptr;
    UI_textTransform->SetPivot(Anchor::center);
    UI_textTransform->SetAnchoredPosition({x, y});
    UI_text->SetText(std::move(text));
    UI_textTransform->GetNode().SetActive(true);
    AimTail();
}

void UI_Tutorial::ShowTextBeside(std::string text, float x, Node& target, float clearance, Side side) {
    ShowText(std::move(text), x, 0);
    // Set only after ShowText, which clears it. The height of 0 given there is provisional:
    // PlaceBeside replaces it within this same call.
    besideTarget = target;
    besideX = x;
    besideClearance = clearance;
    besideSide = side;
    PlaceBeside();
}

void UI_Tutorial::ShowTextBeside(std::string text, Vector2 position, Node& target, float clearance) {
    ShowTextBeside(std::move(text), position.x, target, clearance);
    // The given y only picks the side and is not used as a height: with y 70 and a target at 100
    // the bubble goes below. TargetOffset moves the bubble to measure, so it has to be placed
    // again afterwards.
    besideSide = position.y < TargetOffset(target).up ? Side::Below : Side::Above;
    PlaceBeside();
}

// Measuring moves the bubble: it is left at height 0 with a centred pivot, so callers have to
// place it again. If the target is at y 120 in the content and the bubble then stands at 20, the
// result is 100, the anchored height that is level with the target.
UI_Tutorial::Offset UI_Tutorial::TargetOffset(const Node& target) {
    UI_textTransform->SetPivot(Anchor::center);
    UI_textTransform->SetAnchoredPosition({besideX, 0});
    const Node& content = *UI_textTransform->GetNode().Parent();
    const Seen seen = SeenIn(content, target);
    // The bubble's pivot stands at its anchored position; with it at 0 the difference is the target's offset.
    return {seen.middle.y - content.InverseTransformPoint(UI_textTransform->GetNode().Position()).y, seen.halfHeight};
}

void UI_Tutorial::PlaceBeside() {
    const Node& target = *besideTarget;
    const Offset seen = TargetOffset(target);
    const float offset = seen.up;
    const float clearance = besideClearance + seen.halfHeight;
    const Node& content = *UI_textTransform->GetNode().Parent();
    const auto* area = content.Get<RectTransform>();
    // On the given side, clear of the hand; whether it stays on the screen there.
    const auto placed = [&](bool below) {
        // The pivot goes on the edge that faces the target, so the clearance holds whatever the
        // bubble's height. With an offset of 100 and a clearance of 40 the bubble's top is at 60
        // when below, its bottom at 140 when above. Each call really moves the bubble, so the last
        // call made decides where it stays.
        UI_textTransform->SetPivot(below ? Anchor::top : Anchor::bottom);
        UI_textTransform->SetAnchoredPosition({besideX, below ? offset - clearance : offset + clearance});
        StepClearOfTheHand(below);
        // Without an area there is nothing to measure against, so the side counts as having room.
        if (!area) return true;
        const Rect bubble = UI_textTransform->BoundsIn(content);
        return bubble.min.y >= area->LocalRect().min.y && bubble.max.y <= area->LocalRect().max.y;
    };
    // ByHalf puts the bubble below a target in the upper half and above one in the lower half,
    // which is towards the middle. If neither side has room, the side chosen here is the one that
    // is kept.
    const bool below = besideSide == Side::ByHalf ? offset > 0 : besideSide == Side::Below;
    // A side with no room for the bubble, or none once the bubble has stepped past the hand, would put it past the
    // screen's edge: the other side, where there is room there.
    if (!placed(below) && !placed(!below)) placed(below);
    AimTailAt(target);
}

// The hand hangs from its finger, towards the bubble where the screen's edge turns it so: the bubble stands on past it.
void UI_Tutorial::StepClearOfTheHand(bool below) {
    using HandState = TutorialHand::TutorialHandState;
    const HandState state = UI_tutorialHand->CurrentState();
    if (state != HandState::BecomingVisible && state != HandState::Visible) return;
    const std::optional<Rect> picture = UI_tutorialHand->RestingPicture();
    if (!picture) return;
    const Node& content = *UI_textTransform->GetNode().Parent();
    const Node& space = UI_tutorialHand->GetNode();
    const Vector2 low(content.InverseTransformPoint(space.TransformPoint(Vector3(picture->min, 0))));
    const Vector2 high(content.InverseTransformPoint(space.TransformPoint(Vector3(picture->max, 0))));
    // Converting between the two spaces can swap the corners, so they are sorted again before the
    // overlap is tested.
    const Rect hand{glm::min(low, high), glm::max(low, high)};
    const Rect bubble = UI_textTransform->BoundsIn(content);
    if (hand.max.x <= bubble.min.x || hand.min.x >= bubble.max.x) return;
    if (hand.max.y <= bubble.min.y || hand.min.y >= bubble.max.y) return;
    constexpr float gap = 8;
    // Moves away from the target until a gap of 8 is left: below, with the hand's lower edge at 20
    // and the bubble's top at 60, the step is -48 and the top ends at 12.
    const float step = below ? hand.min.y - gap - bubble.max.y : hand.max.y + gap - bubble.min.y;
    if (below ? step >= 0 : step <= 0) return;
    UI_textTransform->SetAnchoredPosition(UI_textTransform->AnchoredPosition() + Vector2(0, step));
}

void UI_Tutorial::OnLateUpdate() {
    if (!IsShown(*UI_textTransform)) return;
    if (besideTarget) return PlaceBeside();
    AimTail();
}

void UI_Tutorial::PointTail(Vector2 edge) {
    if (!UI_textTail) return;
    UI_textTail->SetAnchors(edge, edge);
    // The exact comparison works because AimTailAt passes either 0 or 1 for y. On the top edge the
    // tail is turned by half a circle to point upwards.
    UI_textTail->GetNode().SetLocalEulerAngles({0, 0, edge.y == 1 ? 180.0f : 0.0f});
}

void UI_Tutorial::AimTail() {
    using FocusState = TutorialFocus::FocusState;
    using HandState = TutorialHand::TutorialHandState;
    const FocusState focus = UI_focus->CurrentState();
    const HandState hand = UI_tutorialHand->CurrentState();
    // The focus goes before the hand, and one that is fading out no longer counts. With neither on
    // show, the tail goes to the bottom edge.
    if (focus == FocusState::FadeIn || focus == FocusState::Visible) return AimTailAt(UI_focus->GetNode());
    if ((hand == HandState::BecomingVisible || hand == HandState::Visible) && UI_tutorialHand->circle) {
        return AimTailAt(*UI_tutorialHand->circle);
    }
    PointTail(Anchor::bottom);
}

void UI_Tutorial::AimTailAt(const Node& target) {
    const Node& content = *UI_textTransform->GetNode().Parent();
    const Rect bubble = UI_textTransform->BoundsIn(content);
    const Vector3 point = SeenIn(content, target).middle;
    // Limited to half the width so that the range for the clamp never turns inside out: a bubble
    // 100 wide gets an inset of 50, which leaves only its middle.
    const float inset = std::min(tailInset, bubble.Width() / 2);
    const float x = std::clamp(point.x, bubble.min.x + inset, bubble.max.x - inset);
    // For a bubble from -150 to 150 and a target at x 200, the inset of 70 holds x at 80, which is
    // 230 of 300, about 0.77 along the edge. A bubble without width takes the middle, to avoid
    // dividing by zero.
    const float along = bubble.Width() > 0 ? (x - bubble.min.x) / bubble.Width() : 0.5f;
    PointTail({along, point.y > bubble.Center().y ? 1.0f : 0.0f});
}

void UI_Tutorial::HideText() {
    besideTarget = nullptr;
    if (IsShown(*UI_textTransform)) UI_textTransform->GetNode().SetActive(false);
}

void UI_Tutorial::PlaceUIHand(Vector3 point) {
    UI_tutorialHand->SetPosition(point);
    UI_tutorialHand->Show();
    // Follows Show because AimTail considers the hand only in the states that Show brings about.
    // For a hand already shown, Show does nothing and the hand has simply moved.
    if (IsShown(*UI_textTransform)) AimTail();
}

void UI_Tutorial::PlaceUIHand(Node& target) {
    UI_tutorialHand->SetPosition(target);
    UI_tutorialHand->Show();
    if (IsShown(*UI_textTransform)) AimTail();
}

void UI_Tutorial::HideUIHand() {
    if (IsShown(*UI_tutorialHand)) UI_tutorialHand->Hide();
}

void UI_Tutorial::PlaceWorldspaceHand(Vector3 point) {
    WorldSpaceUI_tutorialHand->SetPosition(point);
    WorldSpaceUI_tutorialHand->Show();
}

void UI_Tutorial::PlaceWorldspaceHand(Node& target, float pressDelay) {
    WorldSpaceUI_tutorialHand->SetPosition(target);
    // Set before Show, so that a hand enabled by it starts counting from the new delay. One
    // already pressing takes it up after its next press.
    WorldSpaceUI_tutorialHand->pressDelay = pressDelay;
    WorldSpaceUI_tutorialHand->Show();
}

void UI_Tutorial::PlaceWorldspaceHandMoving(Node& origin, Node& target) {
    // Set here as well, because Show ignores the call while the hand is appearing or visible; the
    // drag reads both points each frame, so the new ones still take effect.
    WorldSpaceUI_tutorialHandMoving->SetStartingPoint(&origin);
    WorldSpaceUI_tutorialHandMoving->SetDestinationPoint(&target);
    WorldSpaceUI_tutorialHandMoving->Show(origin, target);
}

void UI_Tutorial::HideWorldspaceHand() {
    // Both are checked because the pressing hand and the dragging hand are shown independently of
    // each other.
    if (IsShown(*WorldSpaceUI_tutorialHand)) WorldSpaceUI_tutorialHand->Hide();
    if (IsShown(*WorldSpaceUI_tutorialHandMoving)) WorldSpaceUI_tutorialHandMoving->Hide();
}

void UI_Tutorial::PlaceUIFocus(Vector3 point, float width, float height) {
    // Size and position come before Show, so the focus already stands right when its fade starts.
    // During a fade-in Show returns early, but the new size and place still apply.
    UI_focus->SetSize(width, height);
    UI_focus->SetPosition(point);
    UI_focus->Show();
    if (IsShown(*UI_textTransform)) AimTail();
}

void UI_Tutorial::PlaceUIFocus(Node& target, float width, float height) {
    UI_focus->SetSize(width, height);
    UI_focus->SetPosition(target);
    UI_focus->Show();
    if (IsShown(*UI_textTransform)) AimTail();
}

void UI_Tutorial::PlaceWorldspaceFocus(Vector3 point, float width, float height) {
    WorldSpaceUI_focus->SetSize(width, height);
    WorldSpaceUI_focus->SetPosition(point);
    // The tail is not aimed here, since AimTail looks only at the focus and hand of the screen.
    WorldSpaceUI_focus->Show();
}

void UI_Tutorial::PlaceWorldspaceFocus(Node& target, float width, float height) {
    WorldSpaceUI_focus->SetSize(width, height);
    WorldSpaceUI_focus->SetPosition(target);
    WorldSpaceUI_focus->Show();
}

void UI_Tutorial::HideUIFocus() {
    // Hide does not check for a focus that is already hidden and would put it into FadeOut, where
    // IsVisible is true; the test keeps an inactive one out of that.
    if (IsShown(*UI_focus)) UI_focus->Hide();
}

void UI_Tutorial::HideWorldspaceUIFocus() {
    WorldSpaceUI_focus->Hide();
}
