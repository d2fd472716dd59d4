/*
 * Answers what is visible, where a tap would land and what the lessons' overlay points at, by
 * asking the scene and UiQuery afresh at each call and keeping nothing. Names are first turned
 * into candidate nodes, which Aim then tests one by one. The engine's rectangles and points have
 * their y axis up, while callers get and give positions from the top left corner. Each value must
 * therefore be flipped exactly once on its way through.
 */
#include "driver/on_screen.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_graph.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/root/game_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/shell/ui_controller.h"

namespace {

// Applied to texts alone; a text at alpha 0.01 is left out of searches and dumps.
constexpr float faintestVisibleAlpha = 0.02f;

// The node is borrowed from the scene and the rectangle still has the y axis up, so use both at
// once and flip before handing out a position.
struct VisibleText {
    Node* node;
    Rect rect;
    std::string text;
};

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const UiQuery::VisibleGraphic& visible : UiQuery::VisibleGraphics()) {
        const auto* text = dynamic_cast<const Text*>(visible.graphic);
        if (!text || visible.alpha < faintestVisibleAlpha || text->GetText().empty()) continue;
        texts.push_back({&text->GetNode(), visible.rect, text->PlainText()});
    }
    return texts;
}

// Matches whole path segments: "Finalize/Confirm" fits a path ending in /Finalize/Confirm, but not
// one ending in /PreFinalize/Confirm. The slash put before the path lets a complete path match as
// well.
bool IsCalled(const Node& node, std::string_view name) {
    // The first test spares building the path of nearly every node.
    return name.ends_with(node.Name()) && ('/' + node.Path()).ends_with('/' + std::string(name));
}

// Hidden nodes are collected too, so that Aim can say that a node is hidden rather than that
// nothing has its name.
void CollectCalled(const Node& parent, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (IsCalled(*child, name)) found.push_back(child);
        CollectCalled(*child, name, found);
    }
}

// The active ones first.
std::vector<Node*> Candidates(std::string_view name) {
    std::vector<Node*> found;
    CollectCalled(App().Graph().Root(), name, found);
    for (const VisibleText& visible : VisibleTexts()) {
        if (visible.text == name) found.push_back(visible.node);
    }
    // Stable, so that within the active nodes those found by name stay ahead of those found by
    // their text.
    std::ranges::stable_partition(found, &Node::IsActiveInHierarchy);
    return found;
}

// The part of the screen that the node's first graphic shows on.
std::optional<Rect> VisibleRect(const Node& node) {
    for (const UiQuery::VisibleGraphic& visible : UiQuery::VisibleGraphics()) {
        if (visible.graphic->GetNode().IsInside(node)) return visible.rect;
    }
    return std::nullopt;
}

// An empty position is what marks the target as unreachable; the text only explains it.
TapTarget Blocked(std::string obstacle) {
    return {.obstacle = std::move(obstacle)};
}

// Expects a point with the y axis up. If the foremost node there is one that contains the target,
// or there is none, nothing covers the target and it simply takes no taps.
std::string WhyUnreachable(const Node& target, Vector2 point) {
    const Node* foremost = UiQuery::NodeAt(point);
    return foremost && !target.IsInside(*foremost) ? "it is covered by " + foremost->Path() : "it takes no taps";
}

std::string DescribeOnScreen(const Rect& rect) {
    // With the y axis up, the top left corner is min.x with max.y: on a screen 1000 high, a
    // rectangle from 700 to 800 begins 200 from the top.
    const Vector2 corner = OnScreen::FlipY({rect.min.x, rect.max.y});
    return fmt::format("{:4.0f} {:4.0f} {:4.0f}x{:<4.0f}", corner.x, corner.y, rect.Width(), rect.Height());
}

// Where a node of a canvas is on the screen, in pixels from the top left corner.
std::optional<Vector2> PointOf(const Node& node) {
    // Without a canvas or its camera there is no way to the screen, and callers then report no
    // hand or drag.
    const auto* canvas = node.GetInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return std::nullopt;
    return OnScreen::FlipY(Vector2(camera->WorldToScreenPoint(node.Position())));
}

// The vertical edges change places so that min stays the smaller: on a screen 1000 high, 700 to
// 800 becomes 200 to 300.
Rect Flipped(const Rect& rect) {
    const float height = OnScreen::Bounds().Height();
    return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
}

// A hand points once it has begun to show, until it begins to hide.
bool Points(const TutorialHand* hand) {
    using State = TutorialHand::TutorialHandState;
    return hand && hand->GetNode().IsActiveInHierarchy() &&
           (hand->CurrentState() == State::BecomingVisible || hand->CurrentState() == State::Visible);
}

std::optional<Vector2> Finger(const TutorialHand* hand) {
    if (!Points(hand) || !hand->circle) return std::nullopt;
    return PointOf(*hand->circle);
}

// Until it has faded out.
std::optional<Rect> CutOut(const TutorialFocusRoundedRect* focus) {
    if (!focus || !focus->GetNode().IsActiveInHierarchy() || !focus->IsVisible()) return std::nullopt;
    return Flipped(UiQuery::ScreenRect(focus->GetNode()));
}

// For rectangles that are already flipped, whose min is the top left corner; DescribeOnScreen is
// for the engine's own.
std::string Describe(const Rect& rect) {
    return fmt::format("{:4.0f} {:4.0f} {:4.0f}x{:<4.0f}", rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

} // namespace

Rect OnScreen::Bounds() {
    return {{}, Graphics::ScreenSize()};
}

// Its own inverse: on a screen 1000 high, 300 becomes 700 and 700 becomes 300.
Vector2 OnScreen::FlipY(Vector2 position) {
    return {position.x, Bounds().Height() - position.y};
}

// The checks run from the plainest obstacle to the subtlest, so the first that fails gives the
// reason. Whether the tap is taken is asked of the handler, so a label on a disabled button is
// reported as disabled.
TapTarget OnScreen::Aim(Node& node) {
    if (!node.IsActiveInHierarchy()) return Blocked("it is hidden");
    const std::optional<Rect> rect = VisibleRect(node);
    if (!rect) return Blocked("it is off screen, clipped away or not drawn");

    // A label stands for the control that it is on.
    Node* handler = PointerSystem::PressTarget(&node);
    if (!handler) return Blocked("it takes no taps");
    if (const auto* control = handler->Get<Control>(); control && !control->IsInteractable()) {
        return Blocked("it is disabled");
    }

    std::optional<Vector2> point = rect->Center();
    // The middle is used when a tap there reaches the handler. Otherwise another point is sought
    // only if the node is the handler itself; a label whose middle is covered stays blocked, even
    // if its button could be tapped elsewhere.
    if (UiQuery::TapTargetAt(*point) != handler) point = handler == &node ? UiQuery::FindTapPoint(node) : std::nullopt;
    return point ? TapTarget{FlipY(*point)} : Blocked(WhyUnreachable(node, rect->Center()));
}

// When no candidate can be reached, the first is aimed at again for its obstacle. Active nodes
// come first, so a hidden one gives the reason only when none is active.
TapTarget OnScreen::Aim(std::string_view name) {
    const std::vector<Node*> candidates = Candidates(name);
    for (Node* node : candidates) {
        if (TapTarget target = Aim(*node); target.position) return target;
    }
    return candidates.empty() ? Blocked("nothing has that name") : Aim(*candidates.front());
}

bool OnScreen::CanTap(std::string_view name) {
    return Aim(name).position.has_value();
}

// Disabled and covered controls are left out. The pointers belong to the scene, so take them
// afresh after the game has run on.
std::vector<Node*> OnScreen::Controls() {
    std::vector<Node*> controls;
    for (const UiQuery::VisibleControl& control : UiQuery::VisibleControls()) {
        if (control.interactable && control.tapPoint) controls.push_back(control.node);
    }
    return controls;
}

// The match is exact in case, so "OK" is not found in "Ok".
bool OnScreen::ShowsText(std::string_view text) {
    return std::ranges::any_of(
        VisibleTexts(), [&](const VisibleText& visible) { return visible.text.find(text) != std::string::npos; });
}

// Unlike Controls, it keeps the disabled and covered ones and marks them. Texts are quoted and
// escaped, so a line break within one does not split its line.
std::string OnScreen::Dump() {
    std::string dump;
    for (const UiQuery::VisibleControl& control : UiQuery::VisibleControls()) {
        dump += fmt::format("control {} {}{}{}\n", DescribeOnScreen(control.rect), control.node->Path(),
                            control.interactable ? "" : " (disabled)", control.tapPoint ? "" : " (covered)");
    }
    for (const VisibleText& visible : VisibleTexts()) {
        dump += fmt::format("text    {} {} {:?}\n", DescribeOnScreen(visible.rect), visible.node->Path(), visible.text);
    }
    return dump;
}

Guidance OnScreen::Guide() {
    Guidance guidance;
    // Held for the whole call, so that the game stays alive while its overlay is read.
    const Ref<GameController> game = GameController::Current();
    const UI_Tutorial* overlay = game && game->uiController ? game->uiController->tutorial.Get() : nullptr;
    if (!overlay) return guidance;
    guidance.hand = Finger(overlay->UI_tutorialHand.Get());
    guidance.fieldHand = Finger(overlay->WorldSpaceUI_tutorialHand.Get());
    const TutorialHandMoving* moving = overlay->WorldSpaceUI_tutorialHandMoving.Get();
    if (Points(moving) && moving->startingPoint && moving->destinationPoint) {
        const std::optional<Vector2> from = PointOf(*moving->startingPoint);
        const std::optional<Vector2> to = PointOf(*moving->destinationPoint);
        // Both ends are needed: if either has no place on the screen, no drag is reported.
        if (from && to) guidance.drag = Guidance::Drag{*from, *to};
    }
    guidance.focus = CutOut(overlay->UI_focus.Get());
    guidance.fieldFocus = CutOut(overlay->WorldSpaceUI_focus.Get());
    // The text counts only while its surrounding transform is active, as the text object may hold
    // words while hidden.
    if (overlay->UI_textTransform && overlay->UI_textTransform->GetNode().IsActiveInHierarchy() && overlay->UI_text) {
        guidance.text = overlay->UI_text->PlainText();
    }
    return guidance;
}

// Guide also compares this description to notice a lesson that stands still, so anything added
// here that changes from frame to frame would keep its clock from running out.
std::string Guidance::Describe() const {
    std::string lines;
    const auto point = [](Vector2 at) { return fmt::format("{:4.0f} {:4.0f}", at.x, at.y); };
    if (hand) lines += "hand        " + point(*hand) + "\n";
    if (fieldHand) lines += "field hand  " + point(*fieldHand) + "\n";
    if (drag) lines += "drag        " + point(drag->from) + " to " + point(drag->to) + "\n";
    // The leading colons are needed, as the member of the same name would otherwise hide the
    // function for rectangles.
    if (focus) lines += "focus       " + ::Describe(*focus) + "\n";
    if (fieldFocus) lines += "field focus " + ::Describe(*fieldFocus) + "\n";
    if (!text.empty()) lines += fmt::format("text        {:?}\n", text);
    return lines;
}
