/*
 * Drives a snapping list with pointer drags and direct targets, along both axes, and checks where
 * it comes to rest; a last test checks the look that the settings compute. The fixture builds the
 * list with entry 1 as its target, DragOn performs one whole gesture, and ExpectRestAt gives the
 * list time before it compares index and position.
 */
#include "ui/widgets/snapping_scroll_rect.h"

#include <gmock/gmock.h>

#include "support/ui_test.h"
#include "ui/widgets/snapping_scroll_settings.h"

namespace {

// Five entries, 400 apart, behind a view of 1,000 by 1,000.
class SnappingList : public UiTest, public testing::WithParamInterface<Axis> {
protected:
    SnappingList() {
        for (int i = 0; i < 5; ++i) {
            entries.emplace_back(AddRect<ISnappingScrollRectEntry>(list.scrollRect->content->GetNode(), "Entry",
                                                                   Place::Center({300, 300})));
        }
        // The listener joins after this call, so a change reported while the first target is set
        // does not count.
        list.SetChildren(entries, entries[1].Get());
        list.onCurrentTargetChanged.AddListener([this] { ++changes; });
        Step(3);
    }

    // The absolute value lets both axes share the same expected positions.
    float Scrolled() const { return std::abs(list.scrollControl->CurrentPosition()[GetParam()]); }

    // The pull goes left or down from (900, 100), so even 800 ends inside the view, at (100, 100)
    // or (900, 900).
    void DragOn(float distance) {
        const Vector2 from{900, 100};
        const Vector2 to = from + (GetParam() == AxisX ? Vector2(-distance, 0) : Vector2(0, distance));
        Pull(from, to);
        Pointer(Action::Up, to);
    }

    void ExpectRestAt(int index) {
        Run(1);
        EXPECT_EQ(list.CurrentTargetIndex(), index);
        EXPECT_NEAR(Scrolled(), 400 * index, 0.1f);
    }

    UI_SnappingScrollRect& list = AddSnappingList(root, "List", Box({0, 0}, {1000, 1000}), GetParam(), 300, 100);
    std::vector<Ref<ISnappingScrollRectEntry>> entries;
    int changes = 0;
};

TEST_P(SnappingList, ADragEndsOnTheNearestEntry) {
    ExpectRestAt(1);
    // From 400 to 550, short of the midpoint at 600, so entry 1 stays the nearest.
    DragOn(150);
    ExpectRestAt(1);
    EXPECT_EQ(changes, 0);

    // From 400 to 1,200. Entry 2 is passed on the way but must not be reported.
    DragOn(800);
    ExpectRestAt(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.PreviousTarget(), entries[1].Get());
}

TEST_P(SnappingList, ADragTakesOverFromAScroll) {
    list.SetTarget(entries[4].Get(), true);
    DragOn(150);
    Run(1);
    // Left alone, the scroll would end on entry 4.
    EXPECT_LT(list.CurrentTargetIndex(), 3);
}

TEST_P(SnappingList, AScrollThatIsCutOffLeavesItDraggable) {
    list.SetTarget(entries[2].Get(), true);
    root.SetActive(false);
    root.SetActive(true);
    Step();
    DragOn(800);
    // Entry 3 is two entries of 400 from entry 1, where the scroll was cut off.
    ExpectRestAt(3);
}

TEST_P(SnappingList, TheTutorialsBlockHoldsUntilScrollingIsEnabledAgain) {
    list.EnableTutorialScroll(false);
    list.EnableScrolling(true);
    list.SetTarget(entries[2].Get(), true);
    ExpectRestAt(2);
    DragOn(400);
    ExpectRestAt(2);

    list.EnableTutorialScroll(true);
    // Lifting the block is not enough: dragging stays off until the next EnableScrolling(true),
    // while SetTarget works throughout.
    list.SetTarget(entries[0].Get(), false);
    ExpectRestAt(0);
    DragOn(400);
    ExpectRestAt(0);

    list.EnableScrolling(true);
    DragOn(400);
    ExpectRestAt(1);
}

INSTANTIATE_TEST_SUITE_P(, SnappingList, testing::Values(AxisX, AxisY));

} // namespace

namespace {

// An entry goes from its unfocused look to whole along the curve, and no further either way.
TEST(SnappingScrollSettings, TheLookGoesFromUnfocusedToWholeAlongTheCurve) {
    ArtSettings::SnappingScrollSettings settings;
    settings.unfocusedOpacity = 0.4f;
    settings.unfocusedScale = 0.8f;
    settings.transitionCurve = AnimationCurve::Linear(0, 0, 1, 0.5f); // half way at most
    struct Case {
        float progress, opacity, scale;
    };
    // At 0.5 the curve gives 0.25, so the opacity is 0.4 + 0.25 * 0.6 = 0.55.
    for (const Case& c : {Case{-1, 0.4f, 0.8f}, Case{0, 0.4f, 0.8f}, Case{0.5f, 0.55f, 0.85f}, Case{1, 0.7f, 0.9f},
                          Case{2, 0.7f, 0.9f}}) {
        EXPECT_FLOAT_EQ(settings.GetOpacity(c.progress), c.opacity) << c.progress;
        EXPECT_FLOAT_EQ(settings.GetScale(c.progress), c.scale) << c.progress;
    }
}

} // namespace
