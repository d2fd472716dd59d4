#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/units/pawn.h"
#include "battle/units/pawn_ai.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/battlefield.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_query.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "tutorial/steps/board_steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/tutorial_hand.h"
#include "tutorial/ui_tutorial.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_game_settings.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/shell/ui_controller.h"

namespace {

using enum CardID;

// A new player's first runs, with the lessons on: each one is followed by real taps and drags.
class FirstRunsLessons : public testing::Test {
protected:
    FirstRunsLessons() { Start(); }

    void Start() {
        driver.Launch();
        driver.WaitForGame();
        // The lesson that hands out the first quests comes before these.
        if (TutorialController::IsNotCompleted(Lessons().FTUE_LaunchFirstQuest())) {
            Lessons().SetFTUE_LaunchFirstQuest(TutorialState::Completed);
        }
    }

    static GameController& Game() { return *GameController::Current(); }
    static TutorialController& Lessons() { return *Game().tutorial; }
    static UIPageController& Pages() { return *Game().uiController->uiPages; }
    static UIPage_CharacterSelection& Pick() { return *Pages().characterSelection; }
    static UI_Tutorial& Overlay() { return *Game().uiController->tutorial; }
    static PawnsController& Roster() { return *Game().GameMode().World().pawns; }
    static RunState State() { return Game().GameMode().RunState(); }
    static std::string Running() { return Lessons().CurrentActiveTutrorial(); }

    // A first celebration of two stars waits for a touch, and holds the lessons back.
    void WaitForLesson(const std::string& name) {
        try {
            driver.WaitUntil(
                [&] {
                    CloseNewMerge();
                    return Running() == name;
                },
                name, 90);
        } catch (const Stall&) {
            ADD_FAILURE() << "running " << Running() << " in " << EnumName(State())
                          << ", a celebration waiting: " << Pages().newMerge->willShow;
            throw;
        }
    }

    // Until the hand has settled on the forced card.
    void WaitForPointedPick(const std::string& name) {
        WaitForLesson(name);
        driver.WaitUntil([] { return Pick().IsVisible() && Pick().CanClaimCharacter(); }, "the cards to stop");
        driver.WaitUntil([] { return HandShown(*Overlay().UI_tutorialHand); }, "the hand on the card");
        driver.Wait(0.5f);
    }

    static bool HandShown(const TutorialHand& hand) {
        return hand.GetNode().IsActiveSelf() && hand.CurrentState() == TutorialHand::TutorialHandState::Visible;
    }

    // Nothing of the overlay is left to catch a touch.
    static bool OverlayGone() {
        return !Overlay().UI_focus->IsVisible() && !Overlay().WorldSpaceUI_focus->IsVisible() &&
               !Overlay().UI_textTransform->GetNode().IsActiveSelf();
    }

    // Taps where nothing of the lesson is: the top corners of the screen.
    void TapElsewhere() {
        driver.Tap(Vector2(30, 30));
        driver.Wait(0.3f);
        driver.Tap(Vector2(510, 160));
        driver.Wait(0.3f);
    }

    Node& StartButton() { return Game().uiController->hud->battlePrepUI->startBattleButton->enabledButton->GetNode(); }
    static bool StartButtonLive() {
        return Game().uiController->hud->battlePrepUI->startBattleButton->enabledButton->IsInteractable();
    }

    // The bubble stands on the screen next to the cut-out over the board, on the given side, clear of it by less than
    // a fingertip, wherever the screen's shape puts the board.
    static void ExpectBubbleBesideTheCutOut(bool below) {
        const Rect bubble = UiQuery::ScreenRect(Overlay().UI_textTransform->GetNode());
        const Rect cutOut = UiQuery::ScreenRect(Overlay().WorldSpaceUI_focus->GetNode());
        const Rect screen = UiQuery::ScreenRect(Overlay().GetNode());
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << "the bubble leaves the screen";
        // Screen points: y goes up.
        const float gap = below ? cutOut.min.y - bubble.max.y : bubble.min.y - cutOut.max.y;
        EXPECT_GE(gap, 0) << "the bubble covers the cut-out, or stands on its other side";
        EXPECT_LE(gap, 60) << "the bubble stands away from the cut-out";
    }

    // A lesson that holds the battle back shows no shade over the button: it looks idle, and a press on it only plays
    // its click.
    void PressHeldBackStart(const std::string& lesson) {
        EXPECT_FALSE(StartButtonLive()) << "the held-back start button looks live";
        driver.Tap(OnScreen::FlipY(UiQuery::ScreenRect(StartButton()).Center()));
        EXPECT_TRUE(Game().uiController->hud->battlePrepUI->startBattleButton->animator->IsInState("Playing"))
            << "the held-back start button does not answer the press";
        driver.Wait(0.5f);
        EXPECT_EQ(State(), RunState::PreparingForBattle) << "the battle waits";
        EXPECT_EQ(Running(), lesson);
    }

    void PressStart(const std::string& lesson) {
        WaitForLesson(lesson);
        driver.WaitUntil([&] { return HandShown(*Overlay().UI_tutorialHand) && StartButton().IsActiveInHierarchy(); },
                         "the hand on the start button");
        TapElsewhere();
        ASSERT_EQ(Running(), lesson);
        ASSERT_EQ(State(), RunState::PreparingForBattle);
        driver.Tap(StartButton());
        driver.WaitUntil([] { return State() == RunState::Battle; }, "the battle");
    }

    // The battle plays itself; a first celebration of two stars waits for a touch.
    void WinBattle(int wonBefore) {
        driver.WaitUntil(
            [&] {
                CloseNewMerge();
                return Game().GameMode().TotalBattlesWon() > wonBefore || Game().GameMode().TotalBattlesLost() > 0;
            },
            "the battle's end", 120);
        ASSERT_EQ(Game().GameMode().TotalBattlesLost(), 0) << "the lessons' battles must be won";
    }

    void CloseNewMerge() {
        if (!Pages().newMerge->IsVisible()) return;
        driver.Wait(1.2f);
        driver.Tap(Vector2(270, 585));
        driver.WaitUntil([] { return !Pages().newMerge->IsRequestedOrVisible(); }, "the celebration to close");
    }

    static Vector2 Chest(const Pawn& pawn) { return Battlefield::ScreenPoint(pawn.Position() + Vector3(0, 0.6f, 0)); }
    static Vector2 Chest(const GridSquare& square) {
        return Battlefield::ScreenPoint(square.Position() + Vector3(0, 0.6f, 0));
    }

    static std::vector<Pawn*> Knights(int stars) { return Roster().GetPlayerPawnsWithId(C_Knight, stars); }

    Driver driver{DriverOptions{.tutorial = true}};
};

TEST_F(FirstRunsLessons, AFreshInstallIsLedThroughItsFirstThreeBattles) {
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    EXPECT_TRUE(OnScreen::ShowsText("recruit"));
    TapElsewhere();
    EXPECT_EQ(Running(), "FTUE_RiggedCharacterSelection_1");
    EXPECT_TRUE(Roster().FieldEmpty());
    driver.Tap("Card 2");
    WaitForLesson("FTUE_StartBattle_1");
    ASSERT_EQ(Knights(1).size(), 1u);
    EXPECT_EQ(Knights(1)[0]->CurrentOccupiedSquare()->position, Vector2Int(3, 2));
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_RiggedCharacterSelection_1()));

    // The hint follows the field: none while every hero sits on the bench. The cut-out takes every other touch, so
    // the hero is benched from here, and the player brings it back.
    WaitForLesson("FTUE_StartBattle_1");
    driver.WaitUntil([] { return HandShown(*Overlay().UI_tutorialHand); }, "the hand on the start button");
    Pawn& first = *Knights(1)[0];
    GridSquare& field = *first.CurrentOccupiedSquare();
    Roster().MovePawnToSquare(first, Game().GameMode().World().grid->GetBenchSquare(0));
    driver.WaitUntil([] { return Roster().FieldEmpty() && !Roster().Swapping(); }, "the hero on the bench");
    driver.Wait(1);
    EXPECT_FALSE(Overlay().UI_focus->IsVisible());
    EXPECT_NE(Overlay().UI_tutorialHand->CurrentState(), TutorialHand::TutorialHandState::Visible);
    EXPECT_EQ(Running(), "FTUE_StartBattle_1");
    driver.Drag(Chest(first), Chest(field));
    driver.WaitUntil([] { return !Roster().FieldEmpty(); }, "the hero on the field");
    PressStart("FTUE_StartBattle_1");
    WinBattle(0);

    WaitForPointedPick("FTUE_RiggedCharacterSelection_2");
    TapElsewhere();
    driver.Tap("Card 1");
    WaitForLesson("FTUE_PlacementTutorial");
    ASSERT_EQ(Knights(1).size(), 2u);
    Pawn& moved = *Roster().LastSpawnedPawn();
    EXPECT_EQ(moved.CurrentOccupiedSquare()->position, Vector2Int(2, 3));

    // Only the new hero moves, and the battle waits for it.
    driver.Wait(1);
    ExpectBubbleBesideTheCutOut(true);
    EXPECT_TRUE(HandShown(*Overlay().WorldSpaceUI_tutorialHand));
    Pawn& other = *Knights(1)[Knights(1)[0] == &moved ? 1 : 0];
    GridSquare& free = *Game().GameMode().World().grid->GetSquare({1, 4});
    driver.Drag(Chest(other), Chest(free));
    driver.Wait(0.8f);
    EXPECT_NE(other.CurrentOccupiedSquare(), &free);
    EXPECT_EQ(Running(), "FTUE_PlacementTutorial");
    PressHeldBackStart("FTUE_PlacementTutorial");

    // A tap on the hero puts it back where it stood, and the hand comes back to it.
    driver.Tap(Chest(moved));
    driver.Wait(0.8f);
    EXPECT_EQ(Running(), "FTUE_PlacementTutorial");
    EXPECT_TRUE(HandShown(*Overlay().WorldSpaceUI_tutorialHand));
    EXPECT_FLOAT_EQ(Overlay().WorldSpaceUI_tutorialHand->pressDelay, 1.9f);

    driver.Drag(Chest(moved), Chest(free));
    WaitForLesson("FTUE_StartBattle_2");
    EXPECT_EQ(moved.CurrentOccupiedSquare(), &free);

    PressStart("FTUE_StartBattle_2");
    WinBattle(1);

    WaitForPointedPick("FTUE_MergeTutorial");
    driver.Tap("Card 3");
    driver.WaitUntil([] { return Knights(2).size() == 1; }, "the merge");
    EXPECT_TRUE(Knights(1).empty());
    PressStart("FTUE_StartBattle_3");
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_StartBattle_3()));
    driver.Wait(0.5f);
    EXPECT_TRUE(OverlayGone());
}

TEST_F(FirstRunsLessons, QuittingDuringTheFirstPickAsksForItAgain) {
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    driver.Restart();
    driver.WaitForGame();
    if (TutorialController::IsNotCompleted(Lessons().FTUE_LaunchFirstQuest())) {
        Lessons().SetFTUE_LaunchFirstQuest(TutorialState::Completed);
    }
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    EXPECT_EQ(Pick().buttons[1]->GetCardID(), C_Knight);
    driver.Tap("Card 2");
    WaitForLesson("FTUE_StartBattle_1");
    EXPECT_EQ(Roster().OwnedPawns(), 1);
    driver.Wait(1);
    EXPECT_FALSE(Pick().IsRequestedOrVisible());
    EXPECT_FALSE(OnScreen::ShowsText("recruit"));
}

TEST_F(FirstRunsLessons, QuittingDuringPlacementAsksForAMoveAgain) {
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    driver.Tap("Card 2");
    PressStart("FTUE_StartBattle_1");
    WinBattle(0);
    WaitForPointedPick("FTUE_RiggedCharacterSelection_2");
    driver.Tap("Card 1");
    WaitForLesson("FTUE_PlacementTutorial");

    // The restart loads the heroes again, the newest last.
    driver.Restart();
    driver.WaitForGame();
    WaitForLesson("FTUE_PlacementTutorial");
    driver.WaitUntil([] { return HandShown(*Overlay().WorldSpaceUI_tutorialHand); }, "the hand on a hero");
    ASSERT_EQ(Knights(1).size(), 2u);
    auto& placement = dynamic_cast<FTUE_PlacementTutorial&>(*Lessons().CurrentTutorial());
    ASSERT_TRUE(placement.pawnToMove);
    Pawn& moved = *placement.pawnToMove;
    GridSquare& free = *Game().GameMode().World().grid->GetSquare({0, 5});
    driver.Drag(Chest(moved), Chest(free));
    WaitForLesson("FTUE_StartBattle_2");
    EXPECT_EQ(moved.CurrentOccupiedSquare(), &free);
    driver.Wait(0.5f);
    EXPECT_FALSE(Overlay().WorldSpaceUI_focus->IsVisible());
}

// A quit in the frame in which the merge's pick has left the roll, before the lesson has noticed: the save must not
// hold a merged hero and a merge lesson still to come, which could never begin again.
TEST_F(FirstRunsLessons, QuittingJustAfterTheMergePickStillLeadsToTheThirdBattle) {
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    driver.Tap("Card 2");
    PressStart("FTUE_StartBattle_1");
    WinBattle(0);
    WaitForPointedPick("FTUE_RiggedCharacterSelection_2");
    driver.Tap("Card 1");
    WaitForLesson("FTUE_PlacementTutorial");
    const Pawn& moved = *Roster().LastSpawnedPawn();
    driver.Drag(Chest(moved), Chest(*Game().GameMode().World().grid->GetSquare({0, 0})));
    PressStart("FTUE_StartBattle_2");
    WinBattle(1);

    WaitForPointedPick("FTUE_MergeTutorial");
    driver.Tap("Card 3");
    driver.WaitUntil([] { return State() != RunState::ChoosingPawn; }, "the pick");
    ASSERT_EQ(Running(), "FTUE_MergeTutorial") << "the lesson noticed the pick in the same frame";
    driver.Restart();
    driver.WaitForGame();
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_MergeTutorial()));
    PressStart("FTUE_StartBattle_3");
}

// The second pick ends its lesson at once, before the hand would have come: nothing of it may cover the board after.
TEST_F(FirstRunsLessons, APickBeforeTheHandArrivesLeavesNothingToBlockTouches) {
    WaitForPointedPick("FTUE_RiggedCharacterSelection_1");
    driver.Tap("Card 2");
    PressStart("FTUE_StartBattle_1");
    WinBattle(0);

    // Cards that show their heroes at once can be picked a moment before the hand arrives.
    Game().GameSettings().UI->slots.slotAnimation = false;
    WaitForLesson("FTUE_RiggedCharacterSelection_2");
    driver.WaitUntil([] { return Pick().IsVisible() && Pick().CanClaimCharacter(); }, "the cards");
    ASSERT_FALSE(Overlay().UI_focus->IsVisible()) << "the hand came before the cards were free";
    driver.Tap("Card 1");
    WaitForLesson("FTUE_PlacementTutorial");
    bool covered = false;
    for (int frame = 0; frame < 180; ++frame) {
        driver.Step();
        const auto focus = Overlay().UI_focus->CurrentState();
        covered = covered || focus == TutorialFocus::FocusState::FadeIn || focus == TutorialFocus::FocusState::Visible;
    }
    EXPECT_FALSE(covered) << "the pick's cut-out came back over the board";
    EXPECT_FALSE(OnScreen::ShowsText("Another"));
    EXPECT_TRUE(OnScreen::ShowsText("Drag"));
    const Pawn& moved = *Roster().LastSpawnedPawn();
    driver.Drag(Chest(moved), Chest(*Game().GameMode().World().grid->GetSquare({0, 0})));
    WaitForLesson("FTUE_StartBattle_2");
}

// The second run: three equal heroes fuse, and then a unit is tapped for its stats.
class SecondRunLessons : public FirstRunsLessons {
protected:
    SecondRunLessons() {
        TutorialController& lessons = Lessons();
        for (auto set :
             {&TutorialController::SetFTUE_RiggedCharacterSelection_1, &TutorialController::SetFTUE_StartBattle_1,
              &TutorialController::SetFTUE_RiggedCharacterSelection_2, &TutorialController::SetFTEU_PlacementTutorial,
              &TutorialController::SetFTUE_StartBattle_2, &TutorialController::SetFTUE_MergeTutorial,
              &TutorialController::SetFTUE_StartBattle_3}) {
            (lessons.*set)(TutorialState::Completed);
        }
        Game().GameMode().CheatAddTotalLostRunsCompleted(1);
        // The steps read their saved states as they start.
        driver.Restart();
        driver.WaitForGame();
    }
};

TEST_F(SecondRunLessons, ThreeEqualHeroesFuseAndTheStrongestUnitIsTapped) {
    WaitForLesson("FTUE_DuplicatesTutorial");
    driver.WaitUntil([] { return Running() != "FTUE_DuplicatesTutorial"; }, "the fusion");
    const auto fused = Roster().GetPlayerPawnsWithId(C_Swordfighter, 2);
    ASSERT_EQ(fused.size(), 1u);
    EXPECT_EQ(fused[0]->CurrentOccupiedSquare()->position, Vector2Int(3, 3));
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_DuplicatesTutorial()));

    WaitForLesson("FTUE_TapPawn");
    driver.Wait(0.8f);
    EXPECT_TRUE(HandShown(*Overlay().WorldSpaceUI_tutorialHand));
    ExpectBubbleBesideTheCutOut(false);
    TapElsewhere();
    PressHeldBackStart("FTUE_TapPawn");

    driver.Tap(Chest(*fused[0]));
    driver.WaitUntil([] { return !Lessons().IsActive(); }, "the tap lesson's end");
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_TapPawn()));
    driver.Wait(0.5f);
    EXPECT_TRUE(OverlayGone());
    driver.Tap(StartButton());
    driver.WaitUntil([] { return State() == RunState::Battle; }, "the battle");
}

// Its hand stays where the unit stood when it began, so it begins only once the units that walk back to their squares
// at the start of a preparation have arrived.
TEST_F(SecondRunLessons, TheTapLessonWaitsForTheUnitsToWalkBack) {
    WaitForLesson("FTUE_DuplicatesTutorial");
    App().Local<TutorialHold>().holdSteps = true;
    driver.WaitUntil([] { return !Lessons().IsActive(); }, "the fusion");
    driver.WaitUntil([] { return OnScreen::CanTap("NewMerge/Behind/Anywhere"); }, "the fusion's celebration");
    driver.Wait(1.5f);
    driver.Tap("NewMerge/Behind/Anywhere");
    driver.Wait(1);
    GameModeController& run = Game().GameMode();
    Pawn& unit = *Roster().ActivePlayerPawns().front();
    unit.SetPosition(unit.Position() + Vector3(2, 1, 0)); // where a battle left it
    run.SetRunState(RunState::DeletePawn);
    run.SetRunState(RunState::PreparingForBattle);
    ASSERT_TRUE(unit.AI().IsMovingOnDisplay());
    App().Local<TutorialHold>().holdSteps = false;
    driver.WaitUntil([] { return Lessons().IsActive(); }, "the tap lesson");
    EXPECT_EQ(Running(), "FTUE_TapPawn");
    EXPECT_FALSE(unit.AI().IsMovingOnDisplay());
    driver.Wait(0.8f);
    driver.Tap(Chest(unit));
    driver.WaitUntil([] { return !Lessons().IsActive(); }, "the tap lesson's end");
    EXPECT_TRUE(Lessons().IsCompleted(Lessons().FTUE_TapPawn()));
}

} // namespace
