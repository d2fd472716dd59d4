/*
 * Drives a scroll view with simulated pointer and wheel input and reads the outcome from the y of
 * its content. The fixture fills the list and steps one frame, so the layout has placed the rows
 * before a test presses on them. The content can travel 2,000 - 500 = 1,500, with 0 at the top of
 * the list. Clicks are recorded by row number, which shows whether a press reached a button or
 * turned into a drag.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "support/ui_test.h"

namespace {

// A column of twenty buttons, 2,000 high, behind a view of 500.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        list.Add<VerticalLayout>();
        for (int i = 0; i < 20; ++i) {
            AddRect<Button>(list, "Row", Place::Center({400, 100})).onClick.AddListener([this, i] { clicked = i; });
        }
        Step();
    }

    float Scrolled() const { return view.content->AnchoredPosition().y; }

    // The order of these fields matters: list is built from view, and both must exist before the
    // constructor body adds rows.
    ScrollView& view = AddRect<ScrollView>(root, "List", Box({0, 500}, {400, 500}));
    Node& list = view.BuildList(AxisY);
    int clicked = -1;
};

TEST_F(ScrollViewTest, ADragPassesThroughAButtonAndASmallWobbleDoesNot) {
    // The view covers y 500 to 1,000 and the rows hang from its top, so y 550 lies in row 4. A
    // move of 6 is still a click.
    Pull({200, 550}, {200, 556});
    Pointer(Action::Up, {200, 556});
    EXPECT_EQ(std::exchange(clicked, -1), 4);
    EXPECT_EQ(Scrolled(), 0);

    // The list moves 180 for a drag of 200: the first 20 are spent before it follows. The half
    // second of rest before Up takes the speed out of the release.
    Pull({200, 550}, {260, 750});
    EXPECT_EQ(list.Child(4).Get<Button>()->State(), ControlState::Normal);
    Run(0.5f);
    Pointer(Action::Up, {260, 750});
    Run(1);
    EXPECT_EQ(clicked, -1);
    EXPECT_NEAR(Scrolled(), 180, 0.1f) << "it follows from the first step on, and a resting finger does not fling";
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);

    Tap({200, 450});
    EXPECT_EQ(clicked, -1) << "the row there is outside the mask";
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItIsCaughtOrComesToRest) {
    int changes = 0;
    view.onValueChanged.AddListener([&] { ++changes; });
    Pull({200, 550}, {200, 750});
    Pointer(Action::Up, {200, 750});
    Run(0.3f);
    EXPECT_GT(Scrolled(), 380);

    // A press stops the glide on the spot, and Cancel ends that press without a release.
    const float caughtAt = Scrolled();
    Pointer(Action::Down, {200, 750});
    Step(5);
    EXPECT_EQ(Scrolled(), caughtAt);
    Pointer(Action::Cancel, {});

    Pull({200, 550}, {200, 1150}, 5);
    Pointer(Action::Up, {200, 1150});
    Run(3);
    EXPECT_FLOAT_EQ(Scrolled(), 1500);
    // Reset after the list has reached its end, because a resting view must neither notify its
    // listeners nor cause layout rebuilds.
    changes = 0;
    const auto rebuilds = Layout::RebuildCount();
    Run(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(ScrollViewTest, BeyondItsEndItResistsAndSpringsBackOrStops) {
    Pull({200, 950}, {200, 550});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Pointer(Action::Up, {200, 550});
    Run(1);
    EXPECT_EQ(Scrolled(), 0);

    view.movement = ScrollView::Movement::Clamped;
    Pull({200, 950}, {200, 550});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItWithinItsContent) {
    Pointer(Action::Move, {200, 750});
    // Each notch is worth 120. Five notches up from 240 would lead to -360, so the view stops at
    // 0.
    for (const auto [notches, expected] : {std::array{-2.0f, 240.0f}, {5, 0}}) {
        platform.Input().Push(RawWheelEvent{0, notches});
        Step();
        EXPECT_FLOAT_EQ(Scrolled(), expected);
    }
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

    // The footer makes the content 2,300 high and moves the bottom to 1,800. No frame runs in
    // between, so SetNormalizedPosition has to count the new child itself.
    AddRect(list, "Footer", Place::Center({400, 300}));
    view.SetNormalizedPosition(AxisY, 0);
    EXPECT_FLOAT_EQ(Scrolled(), 1800);

    // Counting upwards relies on destroyed children staying in the list until the frame ends;
    // otherwise the loop would skip every second one.
    for (int i = 2; i < list.ChildCount(); ++i) list.Child(i).Destroy();
    Run(2);
    EXPECT_EQ(Scrolled(), 0) << "a short list rests at the top";
}

TEST_F(ScrollViewTest, ANestedRowTakesOnlySidewaysDragsAndADisabledOneNone) {
    ScrollView& row = list.Child(4).Add<ScrollView>();
    Node& cards = row.BuildList(AxisX);
    cards.Add<HorizontalLayout>();
    AddRect(cards, "Cards", Place::Center({2000, 100}));
    row.inertia = false;
    row.scrollFactor = 2;
    Step();

    // The drag loses its first 20 here too, and scrollFactor doubles the rest: (200 - 20) * 2 =
    // 360 to the left.
    Pull({300, 550}, {100, 560});
    Pointer(Action::Up, {100, 560});
    Run(1);
    EXPECT_NEAR(row.content->AnchoredPosition().x, -360, 0.1f);
    EXPECT_EQ(Scrolled(), 0);

    Pull({300, 550}, {310, 750});
    EXPECT_NEAR(Scrolled(), 180, 0.1f);
    // Disabled with the finger still down, the view must drop the drag, so the further 150 have no
    // effect.
    view.SetEnabled(false);
    Pointer(Action::Move, {310, 900});
    EXPECT_NEAR(Scrolled(), 180, 0.1f);
}

} // namespace
