// The run-state machine: which mode is being played, which step its run is at, and the lifetime counts of battles and
// runs. All of it is saved, so a run survives a restart.
#pragma once

#include <optional>

#include "engine/math/scalar.h"
#include "game/cards/card_id.h"
#include "game/root/persisted_game_behaviour.h"
#include "game/run/run_state.h"

class CampaignGameMode;
class EventGameMode;
class IGameMode;

// A rolled hero that waits because field and bench are full.
struct BenchFullRolledUnit {
    CardID id = CardID::INVALID;
    int starLevel = 0;

    RECORD(BenchFullRolledUnit, id, starLevel);
};

struct GameModeControllerState {
    RunState runState = RunState::ChoosingPawn;
    GameModeType currentGameMode = GameModeType::Campaign;
    std::optional<BenchFullRolledUnit> benchFullRolledUnit;
    int totalBattlesCompleted = 0;
    int totalBattlesWon = 0;
    int totalBattlesLost = 0;
    int totalRunsStarted = 0;
    int totalRunsCompleted = 0;
    int totalRunsLost = 0;

    RECORD(GameModeControllerState, runState, currentGameMode, benchFullRolledUnit, totalBattlesCompleted,
           totalBattlesWon, totalBattlesLost, totalRunsStarted, totalRunsCompleted, totalRunsLost);

    // Where a run that was saved in the middle of a step goes on.
    RunState ResumeState() const;
};

class GameModeController : public PersistedGameBehaviour<GameModeControllerState> {
public:
    static inline const std::string saveKey = RecordKey("GameModeController");
    std::string PersistedFieldName() const override { return saveKey; }
    void HandleUpdate() override;

    // Activates the stored mode and announces the loaded state.
    void StartGame();

    ::RunState RunState() const { return State().runState; }
    bool IsInMenu() const { return RunState() == ::RunState::Menu; }

    // Does nothing for the current state, or while `lockStateChange` is set.
    void SetRunState(::RunState value);

    IGameMode* ActiveGameMode() const { return activeGameMode; }
    GameModeType CurrentGameMode() const { return State().currentGameMode; }
    bool CampaignActive() const { return CurrentGameMode() == GameModeType::Campaign; }
    bool EventActive() const { return CurrentGameMode() == GameModeType::MultiplayerEvent; }

    // Changes only the record; `SwitchGameModes` also unloads and loads the worlds.
    void SetCurrentGameMode(GameModeType value) { Edit().currentGameMode = value; }
    void SwitchGameModes(GameModeType type);

    // For the sandbox: puts a mode in the active one's place, without unloading or loading anything.
    void OverrideGameMode(IGameMode& mode) { activeGameMode = &mode; }

    CampaignProgress Progress() const;
    bool ShouldShowOutOfBattleVisuals(::RunState runState) const;
    int MaxUnits() const;

    BenchFullRolledUnit SetBenchFullRolledHero(CardID id, int starLevel);
    const std::optional<BenchFullRolledUnit>& GetBenchFullRolledHero() const { return State().benchFullRolledUnit; }
    void RemoveBenchFullRolledHero() { Edit().benchFullRolledUnit = std::nullopt; }

    int TotalBattlesCompleted() const { return State().totalBattlesCompleted; }
    int TotalBattlesWon() const { return State().totalBattlesWon; }
    int TotalBattlesLost() const { return State().totalBattlesLost; }
    int TotalRunsStarted() const { return State().totalRunsStarted; }
    int TotalRunsCompleted() const { return State().totalRunsCompleted; }
    int TotalRunsLost() const { return State().totalRunsLost; }

    void HandleBattleWin();
    void HandleBattleLose();
    void HandleCampaignRunStarted();
    void HandleRunWon();
    void HandleRunLost();

    void CheatAddBattlesWon(int count);
    void CheatAddTotalLostRunsCompleted(int count);

    // Changes nest, since a mode may move on at once. Listeners always get the state that is current after the mode
    // has reacted, so they can hear one state twice.
    RunStateEvent onRunStateChanged;
    Event<> onSwitchedGameMode;

    bool lockStateChange = false;

    Ref<CampaignGameMode> campaignGameMode;
    Ref<EventGameMode> eventGameMode;

private:
    void OnInitialize() override;
    void InitializeData() override;
    void SetGameMode(GameModeType gameMode);
    void CheckLoadedRunState();
    // A damaged save may hold the largest int: the count stops there.
    static void Count(int& counter, int amount = 1) { counter = Math::SaturatingAdd(counter, amount); }

    IGameMode* activeGameMode = nullptr;
};
