/*
 * Four steps that fix which heroes the player is offered at chosen points of the early runs. They
 * lean on one base for rigging and showing the selection, and add their own settings, their
 * conditions for starting and completing, and the saved flag that CheckStateOnLoad reads and Save
 * writes. The first three are spaced by earlier steps and battles won; the last goes by run and
 * round and replaces the activation to rig the roll and the landing square itself.
 */
#include "tutorial/steps/hero_selection_steps.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_square.h"
#include "battle/team/character_selection_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/remote/rig_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "tutorial/tutorial_controller.h"
#include "ui/pages/ui_page_controller.h"

namespace {

// While a hero is picked nothing else leads anywhere; the page's own cards stay free.
const std::vector<Element> pickBlocks{Element::InputSystem,      Element::SettingsButton,
                                      Element::DiscordButton,    Element::LootboxInfoButton,
                                      Element::BattlePassButton, Element::BattlePassMilestones};

// Gives a step its own copy of the shared block list. Both early picks pass the same analytics
// name and differ in their order.
void AuthorPick(::Tutorial& step, std::string name, int order) {
    step.blockedElements = pickBlocks;
    step.analyticsName = std::move(name);
    step.tutorialOrder = order;
}

bool IsChoosingPawn(const GameModeController& run) {
    return run.RunState() == RunState::ChoosingPawn;
}

} // namespace

// The first pick

FTUE_RiggedCharacterSelection_1::FTUE_RiggedCharacterSelection_1() {
    AuthorPick(*this, "HeroSelection", 2);
}

void FTUE_RiggedCharacterSelection_1::OnInitialize() {
    FTUE_BaseRiggedCharacterSelection::OnInitialize();
    settings = GameSettings().tutorialSettings->firstSelection;
}

bool FTUE_RiggedCharacterSelection_1::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_LaunchFirstQuest()) &&
           TutorialController::IsNotCompleted(Controller().FTUE_RiggedCharacterSelection_1());
}

// Looks at the field and not at the run state, so the step lasts until the hero has actually been
// placed.
bool FTUE_RiggedCharacterSelection_1::CanComplete() {
    return !World().pawns->FieldEmpty();
}

void FTUE_RiggedCharacterSelection_1::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_RiggedCharacterSelection_1())) currentState = State::Done;
}

void FTUE_RiggedCharacterSelection_1::Save() {
    Controller().SetFTUE_RiggedCharacterSelection_1(TutorialState::Completed);
}

// The second pick

FTUE_RiggedCharacterSelection_2::FTUE_RiggedCharacterSelection_2() {
    AuthorPick(*this, "HeroSelection", 4);
}

void FTUE_RiggedCharacterSelection_2::OnInitialize() {
    FTUE_BaseRiggedCharacterSelection::OnInitialize();
    settings = GameSettings().tutorialSettings->secondSelection;
}

// One won battle is enough, and the run has to be at a choice again; between choices the step
// waits.
bool FTUE_RiggedCharacterSelection_2::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_StartBattle_1()) && IsChoosingPawn(GameMode()) &&
           GameMode().TotalBattlesWon() > 0;
}

bool FTUE_RiggedCharacterSelection_2::CanComplete() {
    return !IsChoosingPawn(GameMode());
}

void FTUE_RiggedCharacterSelection_2::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_RiggedCharacterSelection_2())) currentState = State::Done;
}

void FTUE_RiggedCharacterSelection_2::Save() {
    Controller().SetFTUE_RiggedCharacterSelection_2(TutorialState::Completed);
}

// The merge

FTUE_MergeTutorial::FTUE_MergeTutorial() {
    AuthorPick(*this, "Merge", 7);
}

void FTUE_MergeTutorial::OnInitialize() {
    FTUE_BaseRiggedCharacterSelection::OnInitialize();
    settings = GameSettings().tutorialSettings->mergeSelection;
}

// The merge needs two copies already on the field, so a player who holds fewer does not get this
// step. It also asks for at least two won battles.
bool FTUE_MergeTutorial::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_StartBattle_2()) && IsChoosingPawn(GameMode()) &&
           World().pawns->GetPlayerPawnsWithId(settings.cardToChoose, 1).size() > 1 && GameMode().TotalBattlesWon() > 1;
}

// Starting takes two wins, so the third win ends the step even if the run is choosing a hero again
// by then.
bool FTUE_MergeTutorial::CanComplete() {
    return !IsChoosingPawn(GameMode()) || GameMode().TotalBattlesWon() > 2;
}

void FTUE_MergeTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_MergeTutorial())) currentState = State::Done;
}

void FTUE_MergeTutorial::Save() {
    Controller().SetFTUE_MergeTutorial(TutorialState::Completed);
}

// Three of a kind

FTUE_DuplicatesTutorial::FTUE_DuplicatesTutorial() {
    AuthorPick(*this, "Duplicates", 13);
}

void FTUE_DuplicatesTutorial::OnInitialize() {
    FTUE_BaseRiggedCharacterSelection::OnInitialize();
    settings = GameSettings().tutorialSettings->duplicatesTutorial;
}

// The campaign check comes first and keeps campaignGameMode from being touched outside a campaign.
// Adding one turns finished runs into the number of the current one: a runToTrigger of 3 is met
// once 2 runs are completed. Both limits are minimums, so a later run or round still qualifies.
bool FTUE_DuplicatesTutorial::CanStart() {
    const GameModeController& run = GameMode();
    return run.CampaignActive() && IsChoosingPawn(run) && run.TotalRunsCompleted() + 1 >= settings.runToTrigger &&
           run.campaignGameMode->CampaignLevel().BattleRound() + 1 >= settings.roundToTrigger;
}

bool FTUE_DuplicatesTutorial::CanComplete() {
    return !IsChoosingPawn(GameMode());
}

// The roll is rigged before StartSelection, because the rigging applies to the next selection; the
// other way round this one would open with an ordinary roll.
void FTUE_DuplicatesTutorial::ChangeToActive() {
    characterSelection = UIPages().characterSelection;
    RigSelection();
    World().selection->StartSelection();
    displayDelay = StartSequence(WaitAndShowVisuals());
}

void FTUE_DuplicatesTutorial::RigSelection() {
    // Parentheses make this three copies of one card; braces could be read as a list of two
    // values.
    World().rigController->RigNextCharacterSelection(std::vector<CardID>(3, settings.cardToChoose));
    if (!settings.spawnSpecificGridSquare) return;
    const GridSquare* square = World().grid->GetSquare(settings.position);
    // A position off the grid gives no square and is treated like an occupied one: the hero goes
    // to the fallback position.
    const bool usable = square && square->CanPlacePlayer();
    World().pawns->SetNextSpawnLocation(usable ? settings.position : settings.fallbackPosition);
}

void FTUE_DuplicatesTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_DuplicatesTutorial())) currentState = State::Done;
}

void FTUE_DuplicatesTutorial::Save() {
    Controller().SetFTUE_DuplicatesTutorial(TutorialState::Completed);
}
