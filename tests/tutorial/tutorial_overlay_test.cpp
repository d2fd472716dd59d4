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

// A tab in the screen's corner: its cut-out ends at the screen's edges, rim and all, and still holds the tab's middle.
TEST_F(TutorialOverlayTest, ACutOutStopsAtTheEdgesOfTheScreen) {
    PickFirstHero();
    Node& screen = Overlay().GetNode();
    const Rect whole = RectOf(screen).LocalRect();
    Node& tab = AddRect(screen, "Tab", Place::At(Anchor::bottomRight, {-60, 60}, {120, 120}));
    Overlay().PlaceUIFocus(tab, 240, 250);
    Step();
    const Rect cut = RectOf(Focus()).BoundsIn(screen);
    const float rim = Focus().rimWidth;
    EXPECT_GE(cut.min.x, whole.min.x + rim - 0.01f);
    EXPECT_GE(cut.min.y, whole.min.y + rim - 0.01f);
    EXPECT_LE(cut.max.x, whole.max.x - rim + 0.01f);
    EXPECT_LE(cut.max.y, whole.max.y - rim + 0.01f);
    EXPECT_TRUE(cut.Contains(Vector2(screen.InverseTransformPoint(GuidancePoint(tab)))));
    // Its far sides are where they were asked to be.
    const Vector2 middle(screen.InverseTransformPoint(GuidancePoint(tab)));
    EXPECT_NEAR(cut.min.x, middle.x - 120, 0.01f);
    EXPECT_NEAR(cut.max.y, middle.y + 125, 0.01f);
    // In the middle of the screen it keeps its size.
    tab.SetPosition(screen.Position());
    Step();
    EXPECT_EQ(RectOf(Focus()).Size(), Vector2(240, 250));

    // A tab of the menu's bar, in the screen's corner: the shade stops nothing of it, up to the screen's edges under
    // the rim, and still stops what lies beside it.
    Node& barTab = AddRect(screen, "Bar Tab", Place::At(Anchor::bottomLeft, {}, {200, 180}));
    Overlay().PlaceUIFocus(barTab, 230, 230);
    Run(0.3f);
    const Rect pixels = UiQuery::ScreenRect(barTab);
    const Rect framed = UiQuery::ScreenRect(Focus().GetNode());
    const Node* shade = &Focus().listBlocks.front()->GetNode();
    for (const Vector2 point : {pixels.min + Vector2(0.5f), Vector2(pixels.max.x - 0.5f, pixels.min.y + 0.5f),
                                pixels.max - Vector2(0.5f), Vector2(pixels.Center().x, pixels.min.y + 0.5f)}) {
        EXPECT_EQ(UiQuery::NodeAt(point), nullptr) << point.x << ", " << point.y;
    }
    EXPECT_EQ(UiQuery::NodeAt(Vector2(framed.max.x + 30, pixels.min.y + 0.5f)), shade);
    EXPECT_EQ(UiQuery::NodeAt(Vector2(pixels.Center().x, framed.max.y + 30)), shade);
}

// The hand's picture hangs below and right of its finger: on a tab at the screen's bottom, or on a button by its right
// edge, it turns to hang inwards and stays on the screen, its finger still on the target.
TEST_F(TutorialOverlayTest, AHandByTheScreensEdgeStaysOnTheScreen) {
    PickFirstHero();
    Node& screen = Overlay().GetNode();
    const Rect whole = RectOf(screen).LocalRect();
    struct Case {
        const char* where;
        Vector2 anchor;
        Vector2 offset;
    };
    for (const Case& edge :
         {Case{"bottom", Anchor::bottom, {0, 60}}, Case{"bottom right", Anchor::bottomRight, {-60, 60}},
          Case{"right", Anchor::right, {-60, 0}}, Case{"middle", Anchor::center, {}}}) {
        SCOPED_TRACE(edge.where);
        Node& tab = AddRect(screen, "Tab", Place::At(edge.anchor, edge.offset, {120, 120}));
        Overlay().PlaceUIHand(tab);
        Step(30);
        Node& picture = *Hand().hand->FindDescendant("Picture");
        const Rect shown = RectOf(picture).BoundsIn(screen);
        EXPECT_GE(shown.min.x, whole.min.x);
        EXPECT_GE(shown.min.y, whole.min.y);
        EXPECT_LE(shown.max.x, whole.max.x);
        EXPECT_LE(shown.max.y, whole.max.y);
        EXPECT_EQ(Hand().hand->Position(), GuidancePoint(tab));
        // The picture's fingertip, its pivot, stays on the tab but for the hand's idle bob.
        const Vector2 fingertip(screen.InverseTransformPoint(picture.Position()));
        EXPECT_LT(glm::distance(fingertip, Vector2(screen.InverseTransformPoint(GuidancePoint(tab)))), 20);
        Overlay().HideUIHand();
        Step(30);
        tab.Destroy();
    }
}

// What the bubble stands beside may still be on its way as the bubble shows: the bubble goes on standing on its side,
// and its tail goes on pointing at it.
TEST_F(TutorialOverlayTest, ABubbleBesideAButtonKeepsToItAsTheButtonMoves) {
    PickFirstHero();
    Node& screen = Overlay().GetNode();
    Node& button = AddRect(screen, "Button", Place::At(Anchor::center, {0, -300}, {200, 100}));
    Overlay().ShowTextBeside("See who you're up against!", 0, button, 120);
    Step();
    const auto where = [&] {
        const Rect bubble = Overlay().UI_textTransform->BoundsIn(screen);
        const float tail = screen.InverseTransformPoint(Overlay().UI_textTail->GetNode().Position()).y;
        const float target = screen.InverseTransformPoint(GuidancePoint(button)).y;
        return std::tuple{bubble, tail, target};
    };
    {
        const auto [bubble, tail, target] = where();
        EXPECT_GT(bubble.min.y, target) << "below the middle, the bubble stands above the button";
        EXPECT_NEAR(tail, bubble.min.y, 1) << "with its tail on its lower edge";
    }
    // Slid up into the top half, as a screen that moves in.
    button.SetPosition(screen.TransformPoint({0, 400, 0}));
    Step(2);
    {
        const auto [bubble, tail, target] = where();
        EXPECT_LT(bubble.max.y, target) << "above the middle, the bubble stands below the button";
        EXPECT_NEAR(tail, bubble.max.y, 1) << "with its tail on its upper edge";
        EXPECT_NEAR(target - bubble.max.y, 120, 1);
    }
}

// A bubble whose settings put it on one side of its target keeps to that side wherever the target goes, unless the
// bubble would run off the screen there.
TEST_F(TutorialOverlayTest, ABubbleKeepsTheSideItIsGivenWhileItFitsOnTheScreen) {
    PickFirstHero();
    Node& screen = Overlay().GetNode();
    const Rect whole = RectOf(screen).LocalRect();
    Node& button = AddRect(screen, "Button", Place::At(Anchor::center, {0, 0}, {200, 100}));
    const struct {
        float asked; // the height the settings give the bubble
        float shown; // where the button stands as the bubble shows
        float moved; // and where it goes then
        bool above;
    } cases[] = {
        {600, 200, 200, true},                // above, as asked, though the button is in the upper half
        {-600, -200, -200, false},            // below, as asked, though the button is in the lower half
        {600, 200, whole.max.y - 80, false},  // no room above any more: below
        {-600, -200, whole.min.y + 80, true}, // no room below any more: above
    };
    for (const auto& c : cases) {
        button.SetPosition(screen.TransformPoint({0, c.shown, 0}));
        Overlay().ShowTextBeside("Put your new hero in the team!", Vector2(0, c.asked), button, 120);
        Step();
        button.SetPosition(screen.TransformPoint({0, c.moved, 0}));
        Step(2);
        const Rect bubble = Overlay().UI_textTransform->BoundsIn(screen);
        const float target = screen.InverseTransformPoint(GuidancePoint(button)).y;
        if (c.above) {
            EXPECT_NEAR(bubble.min.y - target, 120, 1) << c.moved;
        } else {
            EXPECT_NEAR(target - bubble.max.y, 120, 1) << c.moved;
        }
        EXPECT_GE(bubble.min.y, whole.min.y) << c.moved;
        EXPECT_LE(bubble.max.y, whole.max.y) << c.moved;
    }
}

// A bubble stands on past the pointing hand that hangs towards it, as long as that keeps it on the screen: near the
// screen's bottom, a bubble asked below a button that stepping below the hand would take off the screen stands above.
TEST_F(TutorialOverlayTest, ABubbleSteppedClearOfTheHandStaysOnTheScreen) {
    PickFirstHero();
    Node& screen = Overlay().GetNode();
    const Rect whole = RectOf(screen).LocalRect();
    const struct {
        float height; // of the button's middle over the screen's bottom
        bool above;
    } cases[] = {{260, true}, {300, true}, {340, false}, {700, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Node& button = AddRect(screen, "Button", Place::At(Anchor::bottom, {0, c.height - 50}, {200, 100}));
        Overlay().PlaceUIHand(button);
        Overlay().ShowTextBeside("Put your new hero in the team!", Vector2(0, -1600), button, 120);
        Step(30);
        const Rect bubble = Overlay().UI_textTransform->BoundsIn(screen);
        const Rect hand = RectOf(*Hand().hand->FindDescendant("Picture")).BoundsIn(screen);
        EXPECT_GE(bubble.min.y, whole.min.y) << "the bubble runs off the screen";
        EXPECT_LE(bubble.max.y, whole.max.y) << "the bubble runs off the screen";
        EXPECT_TRUE(bubble.Intersection(hand).IsEmpty()) << "the hand covers the bubble";
        const float target = screen.InverseTransformPoint(GuidancePoint(button)).y;
        EXPECT_EQ(bubble.min.y > target, c.above);
        Overlay().HideUIHand();
        Overlay().HideText();
        Step(30);
        button.Destroy();
    }
}

} // namespace
