#include "tutorial/steps/board_steps.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/input/input_system.h"
#include "battle/units/pawn.h"
#include "battle/units/pawn_ai.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/shell/ui_controller.h"

namespace {

// The board stays free for arranging; the menus around it lead nowhere during a lesson.
const std::vector<Element> boardBlocks{Element::SettingsButton, Element::DiscordButton, Element::LootboxInfoButton,
                                       Element::BattlePassButton, Element::BattlePassMilestones};

void AuthorBoard(::Tutorial& step, std::string name, int order, bool holdsBattle) {
    step.blockedElements = boardBlocks;
    if (holdsBattle) step.blockedElements.push_back(Element::StartBattleButton);
    step.analyticsName = std::move(name);
    step.tutorialOrder = order;
}

bool IsPreparing(const GameModeController& run) {
    return run.RunState() == RunState::PreparingForBattle;
}

// The pages that celebrate a merge come first.
bool IsQuiet(const UIPageController& pages) {
    return !pages.newMerge->willShow && !pages.IsShowingPage();
}

// The cut-out lies in the field's plane, so that its authored place and size match the squares under it.
constexpr float overlayDepth = 0;
// Seconds: the hand comes back sooner once the hero has been picked up.
constexpr float releasedPressDelay = 0.85f;

} // namespace

// The start-battle lessons

FTUE_StartBattle_1::FTUE_StartBattle_1() {
    AuthorBoard(*this, "StartBattle", 3, false);
}

void FTUE_StartBattle_1::OnInitialize() {
    FTUE_StartBattleBase::OnInitialize();
    pressButtonSettings = GameSettings().tutorialSettings->firstStartBattle;
}

bool FTUE_StartBattle_1::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_RiggedCharacterSelection_1()) &&
           TutorialController::IsNotCompleted(Controller().FTUE_StartBattle_1()) && IsPreparing(GameMode()) &&
           World().pawns->OwnedPawns() >= 1;
}

void FTUE_StartBattle_1::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_StartBattle_1())) currentState = State::Done;
}

void FTUE_StartBattle_1::Save() {
    Controller().SetFTUE_StartBattle_1(TutorialState::Completed);
}

FTUE_StartBattle_2::FTUE_StartBattle_2() {
    AuthorBoard(*this, "StartBattle", 6, false);
}

void FTUE_StartBattle_2::OnInitialize() {
    FTUE_StartBattleBase::OnInitialize();
    pressButtonSettings = GameSettings().tutorialSettings->secondStartBattle;
}

bool FTUE_StartBattle_2::CanStart() {
    return TutorialController::IsCompleted(Controller().FTEU_PlacementTutorial()) &&
           TutorialController::IsNotCompleted(Controller().FTUE_StartBattle_2()) && GameMode().TotalBattlesWon() > 0 &&
           IsPreparing(GameMode());
}

void FTUE_StartBattle_2::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_StartBattle_2())) currentState = State::Done;
}

void FTUE_StartBattle_2::Save() {
    Controller().SetFTUE_StartBattle_2(TutorialState::Completed);
}

FTUE_StartBattle_3::FTUE_StartBattle_3() {
    AuthorBoard(*this, "StartBattle", 8, false);
}

void FTUE_StartBattle_3::OnInitialize() {
    FTUE_StartBattleBase::OnInitialize();
    pressButtonSettings = GameSettings().tutorialSettings->thirdStartBattle;
}

bool FTUE_StartBattle_3::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_MergeTutorial()) &&
           TutorialController::IsNotCompleted(Controller().FTUE_StartBattle_3()) && GameMode().TotalBattlesWon() >= 2 &&
           IsQuiet(UIPages()) && IsPreparing(GameMode());
}

void FTUE_StartBattle_3::ChangeToActive() {
    waitForButton = StartSequence(WaitForButton());
}

Sequence FTUE_StartBattle_3::WaitForButton() {
    co_await Until([this] { return UI().hud->battlePrepUI->startBattleButton->Shown(); });
    FTUE_StartBattleBase::ChangeToActive();
}

void FTUE_StartBattle_3::ChangeToDone() {
    waitForButton.Stop();
    FTUE_StartBattleBase::ChangeToDone();
}

void FTUE_StartBattle_3::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_StartBattle_3())) currentState = State::Done;
}

void FTUE_StartBattle_3::Save() {
    Controller().SetFTUE_StartBattle_3(TutorialState::Completed);
}

// Placement

FTUE_PlacementTutorial::FTUE_PlacementTutorial() {
    AuthorBoard(*this, "Placement", 5, true);
}

void FTUE_PlacementTutorial::OnInitialize() {
    ::Tutorial::OnInitialize();
    settings = GameSettings().tutorialSettings->placementTutorial;
}

bool FTUE_PlacementTutorial::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_RiggedCharacterSelection_2()) && IsPreparing(GameMode()) &&
           World().pawns->OwnedPawns() > 0;
}

bool FTUE_PlacementTutorial::CanComplete() {
    return !pawnToMove || pawnToMove->CurrentOccupiedSquare() != initialSquare.Get();
}

void FTUE_PlacementTutorial::ChangeToActive() {
    // The newest hero may have gone since, merged or sold: then the roster's last one moves.
    const PawnsController& roster = *World().pawns;
    Pawn* pawn = roster.LastSpawnedPawn();
    if (!pawn) {
        const PawnList all = roster.AllPlayerPawns();
        pawn = all.empty() ? nullptr : all.back().Get();
    }
    pawnToMove = pawn;
    if (!pawn) return;
    initialSquare = pawn->CurrentOccupiedSquare();

    InputSystem().ForceDragMovement(*pawn);
    InputSystem().onUnitPicked.AddLazyListener(this, &FTUE_PlacementTutorial::OnUnitPicked);
    InputSystem().onUnitReleased.AddLazyListener(this, &FTUE_PlacementTutorial::OnUnitReleased);
    TutorialUI().PlaceWorldspaceFocus(Vector3(settings.focusPosition.x, settings.focusPosition.y, overlayDepth),
                                      settings.focusSize.x, settings.focusSize.y);
    PointAtUnit(settings.pressHandDelay);
    // The board's squares stand higher or lower with the screen's shape: the text keeps beside the cut-out, below
    // it, as the cut-out fills the middle of the screen and above it stand the count of heroes and, on wider
    // screens, the battle button.
    TutorialUI().ShowTextBeside(settings.textContent, settings.textPosition.x,
                                TutorialUI().WorldSpaceUI_focus->GetNode(), UI_Tutorial::focusMargin,
                                UI_Tutorial::Side::Below);
}

void FTUE_PlacementTutorial::PointAtUnit(float pressDelay) {
    if (pawnToMove && pawnToMove->headLocation) TutorialUI().PlaceWorldspaceHand(*pawnToMove->headLocation, pressDelay);
}

void FTUE_PlacementTutorial::OnUnitPicked() {
    TutorialUI().HideWorldspaceHand();
    World().grid->StartPlayerHighlight();
}

void FTUE_PlacementTutorial::OnUnitReleased(bool placed) {
    World().grid->StopPlayerHighlight();
    if (!pawnToMove) return;
    if (pawnToMove->CurrentOccupiedSquare() == initialSquare.Get()) {
        PointAtUnit(settings.pressHandDelay);
    } else if (!placed) {
        PointAtUnit(releasedPressDelay);
    }
}

void FTUE_PlacementTutorial::ChangeToDone() {
    TutorialUI().HideWorldspaceHand();
    TutorialUI().HideWorldspaceUIFocus();
    TutorialUI().HideText();
    InputSystem().onUnitPicked.RemoveListener(this, &FTUE_PlacementTutorial::OnUnitPicked);
    InputSystem().onUnitReleased.RemoveListener(this, &FTUE_PlacementTutorial::OnUnitReleased);
}

void FTUE_PlacementTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTEU_PlacementTutorial())) currentState = State::Done;
}

void FTUE_PlacementTutorial::Save() {
    Controller().SetFTEU_PlacementTutorial(TutorialState::Completed);
}

// Tapping a unit

FTUE_TapPawn::FTUE_TapPawn() {
    AuthorBoard(*this, "TapPawn", 14, true);
}

void FTUE_TapPawn::OnInitialize() {
    ::Tutorial::OnInitialize();
    settings = GameSettings().tutorialSettings->tapPawnTutorial;
}

// The hand and the cut-out stay where the unit stood when the step began: not while units walk back to their squares,
// as they do when a preparation begins, nor while one is held or swapped.
bool FTUE_TapPawn::CanStart() {
    if (!TutorialController::IsCompleted(Controller().FTUE_DuplicatesTutorial()) || !IsPreparing(GameMode())) {
        return false;
    }
    const PawnsController& pawns = *World().pawns;
    const auto walking = [](const Ref<Pawn>& pawn) { return pawn->AI().IsMovingOnDisplay(); };
    return !pawns.FieldEmpty() && IsQuiet(UIPages()) && !pawns.Swapping() && !InputSystem().IsDragging() &&
           std::ranges::none_of(pawns.ActivePlayerPawns(), walking);
}

void FTUE_TapPawn::ChangeToActive() {
    InputSystem().onUnitTapped.AddLazyListener(this, &FTUE_TapPawn::OnUnitTapped);
    Pawn* pawn = World().pawns->GetHighestStarLevelPawn();
    pawnToTap = pawn;
    // Nobody to tap any more: the lesson has nothing to show.
    if (!pawn) {
        unitTapped = true;
        return;
    }
    InputSystem().ForceTap(*pawn);
    const Vector3 point = pawn->particleSpawnSpot ? pawn->particleSpawnSpot->Position() : pawn->Position();
    // Our figures' effects start at their feet: the cut-out is raised to hold the whole figure.
    const Vector3 head = pawn->headLocation ? pawn->headLocation->Position() : point;
    const Vector3 figure = (point + head) / 2.0f;
    if (settings.useHand) TutorialUI().PlaceWorldspaceHand(point);
    if (settings.useFocus) TutorialUI().PlaceWorldspaceFocus(figure, settings.focusSize.x, settings.focusSize.y);
    if (!settings.useText) return;
    // Beside the unit wherever the board stands on the screen; above it, as the hand hangs below its finger.
    if (settings.useFocus) {
        TutorialUI().ShowTextBeside(settings.textContent, settings.textPosition.x,
                                    TutorialUI().WorldSpaceUI_focus->GetNode(), UI_Tutorial::focusMargin,
                                    UI_Tutorial::Side::Above);
    } else {
        TutorialUI().ShowText(settings.textContent, settings.textPosition.x, settings.textPosition.y);
    }
}

void FTUE_TapPawn::OnUnitTapped(Pawn& pawn) {
    if (IsActive() && pawnToTap.Get() == &pawn) unitTapped = true;
}

void FTUE_TapPawn::ChangeToDone() {
    if (settings.useHand) TutorialUI().HideWorldspaceHand();
    if (settings.useFocus) TutorialUI().HideWorldspaceUIFocus();
    if (settings.useText) TutorialUI().HideText();
    InputSystem().StopForceTap();
}

void FTUE_TapPawn::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_TapPawn())) currentState = State::Done;
}

void FTUE_TapPawn::Save() {
    Controller().SetFTUE_TapPawn(TutorialState::Completed);
}
