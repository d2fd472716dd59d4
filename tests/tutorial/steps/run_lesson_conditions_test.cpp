/*
 * Asks the lessons of the first runs whether they may start or end, on a board, win count and
 * saved states that the tests set by hand. Lesson finds an installed step by its type, and the
 * spawn helpers fill the board around it. Two tests also begin a step through the tutorial
 * controller and advance frames until it has ended. The last one runs no lesson: it checks that
 * the configured picks and squares fit together.
 */
#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/input/input_system.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "tutorial/steps/board_steps.h"
#include "tutorial/steps/hero_selection_steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/reveal/new_merge_page.h"

namespace {

using enum CardID;

// The lessons of the first runs, asked directly: the controller holds them back here.
class RunLessonConditions : public GameTest {
protected:
    // Gives the first installed step that is a Step or derives from it. The throw ends the test at
    // once when there is none, so callers need no null check.
    template <class Step>
    Step& Lesson() {
        for (const Ref<::Tutorial>& step : game->Tutorial().tutorials) {
            if (auto* found = dynamic_cast<Step*>(step.Get())) return *found;
        }
        throw std::logic_error("no such lesson");
    }

    Pawn& Spawn(CardID id, int stars, Vector2Int at) {
        // The square has to be set before the spawn, which takes no place itself.
        game->World().pawns->SetNextSpawnLocation(at);
        Pawn* pawn = game->World().pawns->SpawnPlayerPawn(id, stars, true);
        if (!pawn) throw std::logic_error("no room");
        Run(0.5f);
        return *pawn;
    }

    // Searches column by column from {0, 0}. The result is not reserved: spawn on it before asking
    // again, or the same square comes back.
    Vector2Int FreeSquare() {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 6; ++y) {
                const GridSquare* square = game->World().grid->GetSquare({x, y});
                if (square && square->CanPlacePlayer()) return {x, y};
            }
        }
        throw std::logic_error("no free square");
    }

    // A first hero of two stars is celebrated until a touch, and the lessons wait for that.
    void GoOnFromTheCelebrations() {
        const UIPage_NewMerge& page = *game->UIPages().newMerge;
        // Waits for a page that is still to show as well as for one that is open. The bound of 600
        // rounds keeps a page that stays open from hanging the test.
        for (int frame = 0; frame < 600 && (page.willShow || page.IsRequestedOrVisible()); ++frame) {
            Run(0.1f);
            if (!page.IsVisible()) continue;
            // The press comes 1.5 seconds after the page was seen, and its release a tenth of a
            // second later, so that they fall into different frames.
            Run(1.5f);
            platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Down, 5, 5});
            Run(0.1f);
            platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Up, 5, 5});
        }
    }
};

TEST_F(RunLessonConditions, TheMergeWaitsForTwoCopiesAndTwoWinsAndEndsAfterAThird) {
    auto& merge = Lesson<FTUE_MergeTutorial>();
    game->Tutorial().SetFTUE_StartBattle_2(TutorialState::Completed);
    ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
    Spawn(C_Knight, 1, {3, 2});
    // The two wins are in place before any check, so the two refusals that follow come from the
    // copies alone.
    game->GameMode().CheatAddBattlesWon(2);
    EXPECT_FALSE(merge.CanStart()) << "one copy";
    Spawn(C_Knight, 2, {2, 2});
    EXPECT_FALSE(merge.CanStart()) << "the other copy has two stars";
    // The knights now have 1, 2 and 1 stars: the first and the third make the pair.
    Spawn(C_Knight, 1, {1, 2});
    EXPECT_TRUE(merge.CanStart());
    EXPECT_FALSE(merge.CanComplete());
    // Two wins and one more make three, while the run is still at the choice of a pawn.
    game->GameMode().CheatAddBattlesWon(1);
    EXPECT_TRUE(merge.CanComplete()) << "a third win ends it, even during a pick";
}

TEST_F(RunLessonConditions, ThreeAlikeLandOnTheFallbackSquareWhenTheirOwnIsTaken) {
    auto& duplicates = Lesson<FTUE_DuplicatesTutorial>();
    EXPECT_FALSE(duplicates.CanStart()) << "the first run";
    game->GameMode().CheatAddTotalLostRunsCompleted(1);
    ASSERT_TRUE(duplicates.CanStart());
    // Takes the lesson's own square, which leaves it the fallback.
    Spawn(C_Knight, 1, duplicates.settings.position);

    game->Tutorial().Begin(&duplicates);
    for (int frame = 0; frame < 1200 && game->Tutorial().IsActive(); ++frame) Step();
    ASSERT_FALSE(game->Tutorial().IsActive());
    const auto fused = game->World().pawns->GetPlayerPawnsWithId(duplicates.settings.cardToChoose, 2);
    // Has to stop the test on a wrong count, because the next check reads the first element.
    ASSERT_EQ(fused.size(), 1u);
    EXPECT_EQ(fused[0]->CurrentOccupiedSquare()->position, duplicates.settings.fallbackPosition);
    EXPECT_TRUE(TutorialController::IsCompleted(game->Tutorial().FTUE_DuplicatesTutorial()));
}

TEST_F(RunLessonConditions, TheTapGoesToTheFirstOfTheStrongestAndItsListenerOutlivesIt) {
    auto& tap = Lesson<FTUE_TapPawn>();
    PickFirstHero();
    for (int frame = 0; frame < 600 && game->GameMode().RunState() != RunState::PreparingForBattle; ++frame) Step();
    ASSERT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
    // Fetched before the spawns below, so this is a unit that the first pick brought.
    Pawn& weaker = *game->World().pawns->ActivePlayerPawns().front();
    Pawn& first = Spawn(C_Knight, 2, FreeSquare());
    // FreeSquare is asked again after the first spawn, so this unit gets a square of its own.
    Pawn& second = Spawn(C_Rogue, 2, FreeSquare());
    // Must come before the next check: a celebration still on show would hold the lesson back too,
    // and the refusal would not prove that it waits for the earlier lesson.
    GoOnFromTheCelebrations();
    EXPECT_FALSE(tap.CanStart()) << "before three alike";
    game->Tutorial().SetFTUE_DuplicatesTutorial(TutorialState::Completed);
    ASSERT_TRUE(tap.CanStart());

    game->Tutorial().Begin(&tap);
    // Both spawned units have two stars, and the tie goes to the one spawned first.
    EXPECT_EQ(tap.pawnToTap.Get(), &first);
    // The tap event is raised directly, without a pointer press. Neither the weaker unit nor the
    // equally strong one may count as the target.
    for (Pawn* other : {&weaker, &second}) game->InputSystem().onUnitTapped.Invoke(*other);
    EXPECT_FALSE(tap.CanComplete());
    game->InputSystem().onUnitTapped.Invoke(first);
    // The tap fulfils the condition, and the controller ends the step in a frame.
    Step();
    EXPECT_FALSE(game->Tutorial().IsActive());
    EXPECT_TRUE(TutorialController::IsCompleted(game->Tutorial().FTUE_TapPawn()));

    // Later taps, also of a unit that has gone, reach a step that has ended.
    game->World().pawns->ClearPlayerPawns();
    Run(0.5f);
    Pawn& later = Spawn(C_Knight, 1, FreeSquare());
    game->InputSystem().onUnitTapped.Invoke(later);
    EXPECT_EQ(tap.CurrentState(), ::Tutorial::State::Done);
}

// The first runs rely on these: one hero picked three times merges, and each lands on a square of its own.
TEST_F(RunLessonConditions, TheRiggedPicksOfferOneHeroThriceOnSquaresOfTheirOwn) {
    const TutorialSettings& lessons = *game->GameSettings().tutorialSettings;
    const CardID hero = lessons.firstSelection.cardToChoose;
    std::vector<Vector2Int> squares;
    for (const auto* pick : {&lessons.firstSelection, &lessons.secondSelection, &lessons.mergeSelection}) {
        SCOPED_TRACE(pick->textContent);
        EXPECT_EQ(pick->cardToChoose, hero);
        EXPECT_TRUE(pick->forcePickedCard);
        ASSERT_EQ(pick->options.size(), 3u);
        EXPECT_EQ(std::ranges::count(pick->options, hero), 1) << "a pair or a triple would merge on the page";
        EXPECT_TRUE(pick->spawnSpecificGridSquare);
        squares.push_back(pick->position);
    }
    // Indices 0 to 2 now hold the squares of the picks, 3 the duplicates lesson's own square and 4
    // its fallback.
    squares.push_back(lessons.duplicatesTutorial.position);
    squares.push_back(lessons.duplicatesTutorial.fallbackPosition);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const GridSquare* square = game->World().grid->GetSquare(squares[i]);
        ASSERT_NE(square, nullptr);
        EXPECT_TRUE(square->isPlayerSquare && !square->benchSquare);
        // The three picks need squares that differ from each other. The duplicates lesson's
        // squares are left out of this count, so one of them may coincide with a pick's; below,
        // they only have to differ from one another.
        if (i < 3) {
            EXPECT_EQ(std::ranges::count(squares.begin(), squares.begin() + 3, squares[i]), 1);
        }
    }
    EXPECT_NE(lessons.duplicatesTutorial.position, lessons.duplicatesTutorial.fallbackPosition);
}

} // namespace
