// Where a lesson's bubble stands, as the player sees it: on the screen, beside what it speaks of and clear of it. A
// bubble put at a place fixed on the screen can stand far from its target on some shapes of screen, or over it.
#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/ui/ui_query.h"
#include "game/root/game_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/theme.h"
#include "ui/shell/ui_controller.h"

// The middle of the cut-out over the interface.
inline const Node& LessonCutOut() {
    return GameController::Current()->uiController->tutorial->UI_focus->center->GetNode();
}

// Next to `target`, above or below it. The pointing hand may hang between the two: the bubble then stands next to the
// hand, clear of it.
inline void ExpectBubbleBeside(const Node& target, std::string_view step) {
    const UI_Tutorial& overlay = *GameController::Current()->uiController->tutorial;
    ASSERT_TRUE(overlay.UI_textTransform->GetNode().IsActiveInHierarchy()) << step << ": no bubble";
    const Rect bubble = UiQuery::ScreenRect(overlay.UI_textTransform->GetNode());
    const Rect screen = UiQuery::ScreenRect(overlay.GetNode());
    EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << step << ": the bubble leaves the screen";
    const Rect aim = UiQuery::ScreenRect(target);
    const bool above = bubble.min.y >= aim.max.y; // screen points: y goes up
    const auto gapTo = [&](const Rect& rect) { return above ? bubble.min.y - rect.max.y : rect.min.y - bubble.max.y; };
    EXPECT_GE(std::max(bubble.min.y - aim.max.y, aim.min.y - bubble.max.y), 0)
        << step << ": the bubble covers what it points at";
    float gap = gapTo(aim);
    using HandState = TutorialHand::TutorialHandState;
    const HandState state = overlay.UI_tutorialHand->CurrentState();
    const Node* hand =
        overlay.UI_tutorialHand->hand ? overlay.UI_tutorialHand->hand->FindDescendant("Picture") : nullptr;
    if (hand && (state == HandState::BecomingVisible || state == HandState::Visible)) {
        const Rect picture = UiQuery::ScreenRect(*hand);
        EXPECT_TRUE(picture.Intersection(bubble).IsEmpty()) << step << ": the hand covers the bubble";
        // Only a hand that hangs out past the target, towards the bubble, moves it on.
        gap = std::min(gap, std::max(gapTo(picture), 0.0f));
    }
    // In canvas units, whatever the screen's size.
    const float unit = screen.Width() / Theme::pageWidth;
    constexpr float nextTo = 80;
    EXPECT_LE(gap / unit, nextTo) << step << ": the bubble stands " << gap / unit << " away";
}

// What a lesson frames takes the press that it asks for wherever the player may touch it: every point of `framed`
// that the screen shows reaches `control`, up to the screen's edges. Its very corners are left out, which rounded faces
// and the cut-out's own rounded corners leave empty.
inline void ExpectTheWholeFrameTakesThePress(const Node& framed, const Node& control, std::string_view step) {
    const UI_Tutorial& overlay = *GameController::Current()->uiController->tutorial;
    const Rect seen = UiQuery::ScreenRect(framed).Intersection(UiQuery::ScreenRect(overlay.GetNode()));
    ASSERT_FALSE(seen.IsEmpty()) << step << ": nothing of it on the screen";
    constexpr int across = 6;
    constexpr float inset = 0.5f; // pixels: the outermost row that the player can touch
    for (int i = 0; i <= across; ++i) {
        for (int j = 0; j <= across; ++j) {
            if ((i == 0 || i == across) && (j == 0 || j == across)) continue;
            const Vector2 along{static_cast<float>(i) / across, static_cast<float>(j) / across};
            const Vector2 point = seen.min + Vector2(inset) + along * (seen.Size() - Vector2(2 * inset));
            const Node* reached = UiQuery::TapTargetAt(point);
            EXPECT_TRUE(reached && (reached == &control || reached->IsInside(control)))
                << step << ": a press at " << point.x << ", " << point.y << " (y up) reaches "
                << (reached ? reached->Name() : "nothing");
        }
    }
}

// A lesson holds back what lies beside what it frames: no press on any pixel column of a `held` control, at rows from
// its foot to its head, reaches it.
inline void ExpectNoPressReaches(std::initializer_list<const Node*> held, std::string_view step) {
    constexpr int rows = 8;
    for (const Node* control : held) {
        const Rect rect = UiQuery::ScreenRect(*control);
        for (float x = rect.min.x + 0.5f; x < rect.max.x; x += 1) {
            for (int j = 0; j <= rows; ++j) {
                const Vector2 point{x, rect.min.y + 0.5f + (rect.Size().y - 1) * static_cast<float>(j) / rows};
                const Node* reached = UiQuery::TapTargetAt(point);
                EXPECT_FALSE(reached && (reached == control || reached->IsInside(*control)))
                    << step << ": a press at " << point.x << ", " << point.y << " (y up) reaches " << control->Name();
            }
        }
    }
}
