/*
 * Builds the tutorial's focus, speech bubble and hands, and hands out references to the components
 * that place them later. The interface and the battlefield share AddFocus and AddHand; the first
 * keeps its references in UI_Tutorial, the second on the level interface. A hand raises events,
 * BindMotion turns these into triggers, and HandMotion's clips move child nodes by name, so the
 * names in AddHandParts and in the clips must agree.
 */
#include "battle/world/gameplay_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/kit.h"

namespace {

constexpr float handHeight = 230;
constexpr float ringSize = 190;
// How dark the screen goes round the cut-out.
constexpr float focusOpacity = 0.8f;

// The shade covers `parent` wherever the cut-out goes.
TutorialFocusRoundedRect& AddFocus(Node& parent) {
    Node& node = AddRect(parent, "Focus", Place::Center({320, 200}));
    auto& focus = node.Add<TutorialFocusRoundedRect>();
    focus.rectTransform = RectOf(node);
    focus.coverArea = RectOf(parent);
    focus.maxOpacity = focusOpacity;
    focus.darkening = Theme::night;

    // The shade reaches far past any screen, and the cut-out is a rounded hole in it.
    Node& cutout = AddRect(node, "Cutout", Place::Fill());
    // The mask is inverted, so what lies under this node shows outside the rounded shape and not
    // inside it; the shade has to stay its child for the hole to appear.
    auto& hole = cutout.Add<Mask>(Shapes::rounded);
    hole.sliceScale = 1.4f;
    hole.inverted = true;
    focus.hole = hole;
    Image& shade = AddImage(cutout, "Shade", Place::Center({}), {}, Color::Clear());
    focus.listImages = {shade};
    focus.listBlocks = {shade};

    Image& center = AddImage(node, "Center", Place::Fill(), {}, Color::Clear());
    // Centre and rim lie over the thing the player should tap, so they must let the pointer
    // through.
    center.takesPointer = false;
    focus.center = center;

    Image& rim = Kit::Shape(node, "Rim", Place::Fill(-12), Shapes::frame, Theme::Light(Tone::Gold));
    rim.SetSliceScale(1.2f);
    rim.takesPointer = false;
    rim.GetNode().Add<Animator>(UiMotion::Pulse());
    focus.outline = rim;

    node.SetActive(false);
    return focus;
}

Image& AddHandPicture(Node& finger, std::string name, const Sprite& picture) {
    // Both sides take one scale, from the height, so pictures of unlike size match without
    // distortion: one of 300 by 460 becomes 150 by 230.
    const float scale = handHeight / picture.Size().y;
    Image& image =
        Kit::Icon(finger, std::move(name), {.pivot = picture.Pivot(), .sizeDelta = picture.Size() * scale}, picture);
    image.takesPointer = false;
    return image;
}

// The hand and its ring each stand on a node that the hand moves; their animations play on the children. The pressed
// picture stands in for the other one while the finger is down.
void AddHandParts(TutorialHand& hand, const Sprite& picture) {
    Node& node = hand.GetNode();
    Node& circle = AddRect(node, "Circle", Place::Center({ringSize, ringSize}));
    Kit::Shape(circle, "Ring", Place::Fill(), Shapes::ring, Theme::white).takesPointer = false;
    // Without size, this node is a bare point on which each picture is pinned by its own pivot, so
    // the swap to the pressed one keeps the place.
    Node& finger = AddRect(node, "Finger", Place::Center({0, 0}));
    AddHandPicture(finger, "Picture", picture);
    AddHandPicture(finger, "Pressed", Sprite("icons/hands/press")).GetNode().SetActive(false);
    hand.hand = finger;
    hand.circle = circle;
}

StateMachine HandMotion() {
    constexpr float pressDown = 0.12f;
    const AnimationClip hidden = AnimationClip().Alpha("Picture", {{0, 0}}).Alpha("Ring", {{0, 0}});
    // Drifts out and back to zero, so the loop closes without a jump after 1.4 seconds.
    const AnimationClip idle =
        AnimationClip().Move("Picture", {{0, {}}, {0.7f, {10, -14}}, {1.4f, {}}}).Alpha("Ring", {{0, 0}}).Loop();
    StateMachine machine;
    machine.Add("Hidden", hidden);
    machine
        .Add("Showing", AnimationClip()
                            .Alpha("Picture", {{0, 0}, {0.2f, 1}})
                            .Scale("Picture", {{0, 0.4f}, {0.35f, 1, Ease::OutBack}})
                            .Move("Picture", {{0, {60, -80}}, {0.35f, {}, Ease::Out}})
                            .Alpha("Ring", {{0, 0}}))
        .Then("Shown");
    // Only Shown takes a press, so one raised while the hand still appears waits until then,
    // unless another trigger replaces it.
    machine.Add("Shown", idle).To("Pressing", {When::Trigger("Press")}, 0.08f);
    // The pictures swap at 0.12 and back at 0.3 seconds, with keys at the same times so that just
    // one is active; the ring is brightest at 0.12 and gone at 0.5.
    machine
        .Add("Pressing", AnimationClip()
                             .Scale("Picture", {{0, 1}, {pressDown, 0.86f, Ease::Out}, {0.32f, 1, Ease::OutBack}})
                             .Move("Picture", {{0, {}}, {pressDown, {-6, 8}, Ease::Out}, {0.32f, {}}})
                             .Active("Picture", {{0, true}, {pressDown, false}, {0.3f, true}})
                             .Active("Pressed", {{0, false}, {pressDown, true}, {0.3f, false}})
                             .Alpha("Ring", {{0, 0}, {pressDown, 0.9f}, {0.5f, 0}})
                             .Scale("Ring", {{0, 0.25f}, {pressDown, 0.4f}, {0.5f, 1.15f, Ease::Out}}))
        .Then("Shown");
    machine
        .Add("Hiding", AnimationClip()
                           .Alpha("Picture", {{0, 1}, {0.2f, 0}})
                           .Scale("Picture", {{0, 1}, {0.2f, 0.6f, Ease::In}})
                           .Alpha("Ring", {{0, 0}}))
        .Then("Hidden");
    // A hand already on show does not appear anew on a second Show, but one that is hiding turns
    // back to Showing.
    machine.AnyBut({"Showing", "Shown", "Pressing"}).To("Showing", {When::Trigger("Show")});
    machine.AnyBut({"Hidden", "Hiding"}).To("Hiding", {When::Trigger("Hide")});
    // Clear skips the fade of Hiding and may cut in on any state.
    machine.Any().To("Hidden", {When::Trigger("Clear")});
    return machine;
}

// A trigger that nobody took would otherwise wait for a later state: a hide before the hand was ever shown.
void BindMotion(TutorialHand& hand) {
    auto& animator = hand.GetNode().Add<Animator>(HandMotion());
    const auto raise = [&animator](AnimatorId trigger) {
        // Clears all four, so at most one trigger is pending and the latest request wins: a Hide
        // followed at once by a Show leaves just the Show.
        for (AnimatorId other : {AnimatorId("Show"), AnimatorId("Press"), AnimatorId("Hide"), AnimatorId("Clear")}) {
            animator.ResetTrigger(other);
        }
        animator.SetTrigger(trigger);
    };
    hand.onShow.AddListener(&hand, [raise] { raise("Show"); });
    hand.onPress.AddListener(&hand, [raise, &hand] {
        if (hand.CurrentState() == TutorialHand::TutorialHandState::Visible) raise("Press");
    });
    hand.onHide.AddListener(&hand, [raise] { raise("Hide"); });
    hand.onClear.AddListener(&hand, [raise] { raise("Clear"); });
}

template <class Hand>
Hand& AddHand(Node& parent, std::string name, Sprite picture) {
    Node& node = AddRect(parent, std::move(name), Place::Fill());
    auto& hand = node.Add<Hand>();
    AddHandParts(hand, picture);
    BindMotion(hand);
    node.SetActive(false);
    return hand;
}

} // namespace

UI_Tutorial& BuildTutorialOverlay(Node& node) {
    auto& overlay = node.Add<UI_Tutorial>();
    overlay.UI_focus = AddFocus(node);

    // The bubble stays in the safe content, while the focus and the hand sit on the node itself
    // and can reach the whole screen.
    Node& content = Kit::SafeContent(node);
    const auto bubble = Kit::SpeechBubble(content, "Text", Place::Center({860, 0}), "", Anchor::bottom);
    bubble.image.takesPointer = false;
    bubble.node.Add<Animator>(UiMotion::PopIn());
    bubble.node.SetActive(false);
    overlay.UI_text = bubble.text;
    overlay.UI_textTransform = RectOf(bubble.node);
    overlay.UI_textTail = RectOf(*bubble.node.FindDescendant("Tail"));

    overlay.UI_tutorialHand = AddHand<TutorialHandPress>(node, "Hand", Sprite("icons/hands/point"));
    return overlay;
}

void BuildWorldSpaceTutorial(LevelUIController& levelUI) {
    // The level's canvas has to exist before this runs.
    Node& canvas = levelUI.worldSpaceCanvas->GetNode();
    Node& node = AddRect(canvas, "Tutorial", Place::Fill());
    levelUI.WorldSpaceUI_focus = AddFocus(node);
    levelUI.WorldSpaceUI_tutorialHand = AddHand<TutorialHandPress>(node, "Hand", Sprite("icons/hands/point"));
    auto& moving = AddHand<TutorialHandMoving>(node, "MovingHand", Sprite("icons/hands/drag"));
    moving.speedAnimation = 3.5f;
    levelUI.WorldSpaceUI_tutorialHandMoving = moving;
}
