/*
 * Keeps the saved run state and game mode and passes control to the mode in play. Loading turns a
 * step that was saved midway into one that can be resumed; StartGame later activates the mode and
 * announces the state. After that, a state change goes to the record, then to the active mode,
 * then to the listeners. The battle and run counts live in the same record.
 */
#include "game/run/game_mode_controller.h"

#include <stdexcept>

#include "battle/world/world_controller.h"
#include "engine/format/format.h"
#include "framework/logging/dev_log.h"
#include "game/analytics/game_analytics.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/framework/game_mode.h"

RunState GameModeControllerState::ResumeState() const {
    using enum RunState;
    const bool isCampaign = currentGameMode == GameModeType::Campaign;
    // Where a step that cannot be resumed ends up: a campaign run saved at PawnSpawn goes on at
    // PreparingForBattle, an arena run at Menu.
    const RunState settled = isCampaign ? PreparingForBattle : Menu;
    switch (runState) {
        // The pick that finds no room holds the rolled hero a frame before the page that places it opens.
        case ChoosingPawn:
        case DeletePawn:
            // DeletePawn is returned only with a held hero, because CheckLoadedRunState
            // dereferences it. Saved without one, DeletePawn becomes the settled state.
            if (benchFullRolledUnit) return DeletePawn;
            return runState == ChoosingPawn ? runState : settled;
        case PawnSpawn:
            return settled;
        case Event_AddedPawn:
            return ChoosingPawn;
        case PrepareRound:
            return isCampaign ? runState : Menu;

        // The arena settles these itself once its level has loaded.
        case Battle:
            return isCampaign ? PreparingForBattle : runState;
        case WinningSequence:
            return isCampaign ? PrepareRound : runState;
        case LosingSequence:
            return isCampaign ? Menu : runState;
        case Event_EditSetup:
            return isCampaign ? ChoosingPawn : runState;
        default:
            return runState;
    }
}

void GameModeController::OnInitialize() {
    LoadData();
    // A damaged save may name a mode that does not exist, which would stop the game from ever starting: the campaign
    // is played instead.
    if (!HasEnumName(State().currentGameMode)) {
        DevLog::LogWarning("GameMode", "The saved game mode {0} is unknown; the campaign is played",
                           static_cast<int>(State().currentGameMode));
        SetCurrentGameMode(GameModeType::Campaign);
    }
    SetGameMode(State().currentGameMode);
    campaignGameMode->Initialize(*this);
    eventGameMode->Initialize(*this);
    CheckLoadedRunState();
}

void GameModeController::InitializeData() {
    // Overrides the record's default of ChoosingPawn. ResumeState keeps PrepareRound for the
    // campaign, so a new game opens there.
    SetState({.runState = ::RunState::PrepareRound});
}

void GameModeController::SetGameMode(GameModeType gameMode) {
    SetCurrentGameMode(gameMode);
    switch (gameMode) {
        case GameModeType::Campaign:
            activeGameMode = &*campaignGameMode;
            return;
        case GameModeType::MultiplayerEvent:
            activeGameMode = &*eventGameMode;
            return;
    }
    throw std::invalid_argument(Format("Game mode {0} is unknown!", gameMode));
}

void GameModeController::CheckLoadedRunState() {
    Edit().runState = State().ResumeState();
    if (State().runState == ::RunState::DeletePawn) World().OpenReplaceMenu(*State().benchFullRolledUnit);
}

void GameModeController::StartGame() {
    // The mode is activated first, so listeners hear the state it leaves behind. SetRunState could
    // not announce the loaded state, since it ignores the current one.
    if (activeGameMode) activeGameMode->Activate();
    onRunStateChanged.Invoke(RunState());
}

void GameModeController::HandleUpdate() {
    if (CampaignActive()) campaignGameMode->HandleUpdate();
    // Updated while the campaign is played too, so that the call below can start a first event
    // from the campaign's progress.
    eventGameMode->HandleUpdate();
    eventGameMode->TryStartFirstEvent(campaignGameMode->UnlockedWorldIndex(), campaignGameMode->UnlockedStageIndex());
}

void GameModeController::SetRunState(::RunState value) {
    if (lockStateChange || value == RunState()) return;
    // Recorded before the mode reacts, so a nested SetRunState is compared with the new state and
    // not the old one.
    Edit().runState = value;
    if (activeGameMode) activeGameMode->OnRunStateChanged(value);
    onRunStateChanged.Invoke(RunState());
}

void GameModeController::SwitchGameModes(GameModeType type) {
    if (type == CurrentGameMode()) return;
    // The old mode is deactivated while the record still names it; SetGameMode then moves record
    // and pointer together before the new mode is activated.
    if (activeGameMode) activeGameMode->Deactivate();
    SetGameMode(type);
    if (activeGameMode) activeGameMode->Activate();
    onSwitchedGameMode.Invoke();
}

CampaignProgress GameModeController::Progress() const {
    return {campaignGameMode->UnlockedWorldIndex(), campaignGameMode->UnlockedStageIndex()};
}

bool GameModeController::ShouldShowOutOfBattleVisuals(::RunState runState) const {
    return activeGameMode && activeGameMode->ShouldShowOutOfBattleVisuals(runState);
}

int GameModeController::MaxUnits() const {
    constexpr int beyondTheField = 20;
    const WorldData* world = activeGameMode ? activeGameMode->ActiveLevelData() : nullptr;
    // A world with a unit limit of 8 gives 28; with no mode or no level data the result is 20.
    return beyondTheField + (world ? world->unitLimit : 0);
}

BenchFullRolledUnit GameModeController::SetBenchFullRolledHero(CardID id, int starLevel) {
    Edit().benchFullRolledUnit = BenchFullRolledUnit{id, starLevel};
    return *State().benchFullRolledUnit;
}

// Either outcome also raises the completed count: 3 wins and 2 losses from a new record make 5
// completed.
void GameModeController::HandleBattleWin() {
    Count(Edit().totalBattlesWon);
    Count(Edit().totalBattlesCompleted);
}

void GameModeController::HandleBattleLose() {
    Count(Edit().totalBattlesLost);
    Count(Edit().totalBattlesCompleted);
}

void GameModeController::HandleCampaignRunStarted() {
    Count(Edit().totalRunsStarted);
    GameAnalytics().Properties().SetStartedRuns(State().totalRunsStarted);
}

void GameModeController::HandleRunWon() {
    Count(Edit().totalRunsCompleted);
}

void GameModeController::HandleRunLost() {
    Count(Edit().totalRunsCompleted);
    Count(Edit().totalRunsLost);
}

void GameModeController::CheatAddBattlesWon(int count) {
    // Zero and negative counts are dropped, so this cannot lower a total or mark the record dirty
    // for nothing.
    if (count <= 0) return;
    Count(Edit().totalBattlesCompleted, count);
    Count(Edit().totalBattlesWon, count);
}

void GameModeController::CheatAddTotalLostRunsCompleted(int count) {
    if (count > 0) Count(Edit().totalRunsCompleted, count);
}
