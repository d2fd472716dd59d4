// What a tutorial step shows: over the interface a focus, a pressing hand and a line of text, and over the battlefield
// a focus, a pressing hand and a hand that drags. Steps show their guidance only through this.
#pragma once

#include <string>

#include "game/root/game_behaviour.h"

class RectTransform;
class Text;
class TutorialFocusRoundedRect;
class TutorialHandMoving;
class TutorialHandPress;

class UI_Tutorial : public GameBehaviour {
public:
    // How far a bubble beside a focus stands from the focus's edge: clear of its ring, tail included.
    static constexpr float focusMargin = 56;

    // At an anchored position from the middle of the screen's content, its tail towards the focus or the hand over
    // the interface when one is shown.
    void ShowText(std::string text, float x, float y);
    // Beside a node of the interface, `clearance` canvas units from its middle: below it when it lies in the upper
    // half of the content, else above it, with the tail pointing at it. The bubble keeps the given x. A node over
    // the battlefield is taken as the player sees it, and the clearance counts from the edge of its rectangle. A
    // step may fix the side where the content's middle would put the bubble over something of the screen's own. The
    // bubble stands on past the pointing hand where the hand hangs towards it; a side with no room for it on the
    // screen gives way to the other side.
    enum class Side { ByHalf, Above, Below };
    void ShowTextBeside(std::string text, float x, Node& target, float clearance, Side side = Side::ByHalf);
    // The same, on the side of the target that the anchored position lies on.
    void ShowTextBeside(std::string text, Vector2 position, Node& target, float clearance);
    void HideText();

    // Points are in the world; a node is followed.
    void PlaceUIHand(Vector3 point);
    void PlaceUIHand(Node& target);
    void HideUIHand();

    void PlaceWorldspaceHand(Vector3 point);
    void PlaceWorldspaceHand(Node& target, float pressDelay);
    void PlaceWorldspaceHandMoving(Node& origin, Node& target);
    void HideWorldspaceHand();

    // Sizes are canvas units.
    void PlaceUIFocus(Vector3 point, float width, float height);
    void PlaceUIFocus(Node& target, float width, float height);
    void PlaceWorldspaceFocus(Vector3 point, float width, float height);
    void PlaceWorldspaceFocus(Node& target, float width, float height);
    void HideUIFocus();
    void HideWorldspaceUIFocus();

    // Over the interface.
    Ref<TutorialFocusRoundedRect> UI_focus;
    Ref<TutorialHandPress> UI_tutorialHand;
    Ref<Text> UI_text;
    Ref<RectTransform> UI_textTransform;
    Ref<RectTransform> UI_textTail;

    // Over the battlefield, taken from its level interface.
    Ref<TutorialFocusRoundedRect> WorldSpaceUI_focus;
    Ref<TutorialHandPress> WorldSpaceUI_tutorialHand;
    Ref<TutorialHandMoving> WorldSpaceUI_tutorialHandMoving;

private:
    void OnInitialize() override;
    // What the bubble points at may still be moving into its place as it shows, or move later: the bubble keeps to its
    // side of it and its tail keeps pointing at it.
    void OnLateUpdate() override;
    void PlaceBeside();
    // How far the target's middle stands from the middle of the content, upwards, in anchored units, and half its
    // height as seen when it lies over the battlefield.
    struct Offset {
        float up = 0;
        float halfHeight = 0;
    };
    Offset TargetOffset(const Node& target);
    void StepClearOfTheHand(bool below);
    // Puts the bubble's tail at a point of its edge, turned outwards from the top or the bottom edge.
    void PointTail(Vector2 edge);
    // Towards what the interface's focus or hand shows; down when neither is shown.
    void AimTail();
    void AimTailAt(const Node& target);

    // Set while the bubble stands beside a node.
    Ref<Node> besideTarget;
    float besideX = 0;
    float besideClearance = 0;
    Side besideSide = Side::ByHalf;
};

class LevelUIController;

// The interface's half, on a node that fills the screen.
UI_Tutorial& BuildTutorialOverlay(Node& node);

// The battlefield's half, on the level interface's canvas.
void BuildWorldSpaceTutorial(LevelUIController& levelUI);
