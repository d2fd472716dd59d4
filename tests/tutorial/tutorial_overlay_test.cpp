#include <gmock/gmock.h>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/game_test.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/shell/ui_controller.h"

using testing::ElementsAre;

namespace {

class TutorialOverlayTest : public GameTest {
protected:
    UI_Tutorial& Overlay() { return *game->UI().tutorial; }
    TutorialFocusRoundedRect& Focus() { return *Overlay().UI_focus; }
    TutorialHandPress& Hand() { return *Overlay().UI_tutorialHand; }

    Node& Marker(Vector3 at) {
        Node& node = Node::Create("Marker");
        node.SetPosition(at);
        return node;
    }
};

TEST_F(TutorialOverlayTest, TheFocusFadesInAndOutAndOnlyItsCutOutLetsThePointerThrough) {
    PickFirstHero(); // so that no page lies beneath the overlay
    EXPECT_FALSE(Focus().GetNode().IsActiveSelf());
    Overlay().HideUIFocus();
    EXPECT_EQ(Focus().CurrentState(), TutorialFocus::FocusState::Hidden);

    Overlay().PlaceUIFocus(Vector3(), 300, 200);
    Step(6);
    EXPECT_EQ(Focus().CurrentState(), TutorialFocus::FocusState::FadeIn);
    const float fade = Focus().FadeCurrent();
    Overlay().PlaceUIFocus(Vector3(1, 2, 0), 400, 240);
    Step();
    EXPECT_GT(Focus().FadeCurrent(), fade);
    EXPECT_EQ(RectOf(Focus()).Size(), Vector2(400, 240));
    EXPECT_EQ(Vector2(Focus().GetNode().Position()), Vector2(1, 2));

    Run(0.3f);
    EXPECT_EQ(Focus().CurrentState(), TutorialFocus::FocusState::Visible);
    const Rect cutOut = UiQuery::ScreenRect(Focus().GetNode());
    EXPECT_EQ(UiQuery::NodeAt(cutOut.Center()), nullptr);
    EXPECT_EQ(UiQuery::NodeAt(cutOut.min - Vector2(40)), &Focus().listBlocks.front()->GetNode());
    Focus().BlockInteractions(true);
    EXPECT_EQ(UiQuery::NodeAt(cutOut.Center()), &Focus().center->GetNode());
    Focus().BlockInteractions(false);

    Overlay().HideUIFocus();
    Run(0.3f);
    EXPECT_EQ(Focus().CurrentState(), TutorialFocus::FocusState::Hidden);
    EXPECT_FALSE(Focus().GetNode().IsActiveSelf());
    EXPECT_EQ(UiQuery::NodeAt(cutOut.min - Vector2(40)), nullptr);
}

TEST_F(TutorialOverlayTest, AHandHiddenWhileItAppearsNeverBecomesVisible) {
    Overlay().HideUIHand();
    EXPECT_FALSE(Hand().GetNode().IsActiveSelf());

    Node& button = Marker({2, -3, 0});
    Overlay().PlaceUIHand(button);
    EXPECT_EQ(Hand().CurrentState(), TutorialHand::TutorialHandState::BecomingVisible);
    button.SetPosition({3, -3, 0});
    Step();
    EXPECT_EQ(Hand().hand->Position(), Vector3(3, -3, 0));

    Overlay().HideUIHand();
    EXPECT_EQ(Hand().CurrentState(), TutorialHand::TutorialHandState::BecomingHidden);
    Run(0.2f);
    EXPECT_EQ(Hand().CurrentState(), TutorialHand::TutorialHandState::BecomingHidden);
    Run(0.1f);
    EXPECT_EQ(Hand().CurrentState(), TutorialHand::TutorialHandState::None);
    EXPECT_TRUE(Hand().GetNode().IsActiveSelf());

    std::vector<double> presses;
    Hand().onPress.AddListener(game.Get(), [&] { presses.push_back(Time::Now()); });
    Overlay().PlaceUIHand(Vector3(1, 1, 0));
    Run(0.45f);
    EXPECT_EQ(Hand().CurrentState(), TutorialHand::TutorialHandState::Visible);
    presses.clear();
    Run(1);
    ASSERT_GE(presses.size(), 2u);
    EXPECT_NEAR(presses[1] - presses[0], Hand().pressDelay, frameLength);
}

TEST_F(TutorialOverlayTest, AMovingHandPressesAndLetsGoOncePerTrip) {
    TutorialHandMoving& hand = *Overlay().WorldSpaceUI_tutorialHandMoving;
    std::vector<std::string> events;
    hand.onPress.AddListener(game.Get(), [&] { events.push_back("press"); });
    hand.onRelease.AddListener(game.Get(), [&] { events.push_back("release"); });
    hand.speedAnimation = 10;

    Node& still = Marker({1, 1, 0});
    Overlay().PlaceWorldspaceHandMoving(still, still);
    Run(1);
    EXPECT_EQ(hand.hand->Position(), Vector3(1, 1, 0));
    EXPECT_TRUE(events.empty());

    hand.Clear();
    Node& from = Marker({0, 0, 0});
    Node& to = Marker({2, 0, 0});
    Overlay().PlaceWorldspaceHandMoving(from, to);
    Run(0.4f + 0.25f);
    EXPECT_GT(hand.hand->Position().x, 0.5f);
    Run(0.25f);
    EXPECT_THAT(events, ElementsAre("release", "press"));

    events.clear();
    hand.Clear();
    hand.movement = TutorialHandMoving::MovementType::SnapToStart;
    Overlay().PlaceWorldspaceHandMoving(from, to);
    Run(0.4f + 0.22f);
    EXPECT_THAT(events, ElementsAre("release", "press"));
}

TEST_F(TutorialOverlayTest, GuidanceOnSomethingThatIsDestroyedStaysWhereItWas) {
    Node& unit = Marker({2, 1, 0});
    Node& square = Marker({4, 1, 0});
    Overlay().PlaceWorldspaceFocus(unit, 200, 200);
    Overlay().PlaceWorldspaceHand(unit, 0.5f);
    Overlay().PlaceWorldspaceHandMoving(unit, square);
    Step();
    unit.Destroy();
    Run(1);
    EXPECT_EQ(Overlay().WorldSpaceUI_focus->GetNode().Position(), Vector3(2, 1, 0));
    EXPECT_EQ(Overlay().WorldSpaceUI_tutorialHand->hand->Position(), Vector3(2, 1, 0));
    EXPECT_FALSE(Overlay().WorldSpaceUI_tutorialHandMoving->startingPoint);
}

TEST_F(TutorialOverlayTest, GuidanceOnAButtonGoesToItsMiddleWhateverItsPivot) {
    // As a button that stands on the bottom of its screen.
    Node& button = AddRect(Overlay().GetNode(), "Button", Place::At(Anchor::bottom, {0, 300}, {400, 120}));
    const Rect shown = RectOf(button).BoundsIn(Overlay().GetNode());
    ASSERT_NE(Vector2(button.LocalPosition()), shown.Center());
    Overlay().PlaceUIHand(button);
    Overlay().PlaceUIFocus(button, 420, 140);
    Step();
    const Vector3 middle = GuidancePoint(button);
    EXPECT_EQ(Vector2(Overlay().GetNode().InverseTransformPoint(middle)), shown.Center());
    EXPECT_EQ(Hand().circle->Position(), middle);
    EXPECT_EQ(Focus().GetNode().Position(), middle);
}

} // namespace
