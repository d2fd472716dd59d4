// A game mode and its level, as the run-state machine and the battle see them.
#pragma once

#include <vector>

#include "game/cards/card_id.h"
#include "game/run/run_state.h"
#include "modes/framework/world_data.h"

struct CharacterRollResult;
struct UnitState;

// How the last run ended.
NAMED_ENUM(BattleEndType, Invalid, Defeat, CompleteStage, ReplayStage, CompleteWorld, ReplayWorld);

enum class LoadResult { CreatedNew, Loaded };

// Keeps the units of one world across restarts.
class ILevel {
public:
    virtual int BattlesPlayed() const = 0;
    virtual void SetBattlesPlayed(int value) = 0;
    virtual const std::vector<UnitState>& ActiveUnits() const = 0;
    virtual void SetActiveUnits(std::vector<UnitState> units) = 0;
    virtual const std::vector<UnitState>& BenchedUnits() const = 0;
    virtual void SetBenchedUnits(std::vector<UnitState> units) = 0;
    virtual const std::vector<UnitState>& EnemyUnits() const = 0;
    virtual void SetEnemyUnits(std::vector<UnitState> units) = 0;

    virtual LoadResult LoadLevel(LevelStateId id) = 0;

    // Writes the record when it has changed, or in any case.
    virtual void SaveLevel() = 0;
    virtual void ForceSaveLevel() = 0;

protected:
    ~ILevel() = default;
};

class IGameMode {
public:
    // None until a world has been loaded.
    virtual ILevel* ActiveLevel() const = 0;
    virtual const WorldData* ActiveLevelData() const = 0;

    // From -1, when only the player has units, to 1, when only the enemy has.
    virtual float EnemyAdvantage() const = 0;
    virtual float PlayerPower() const = 0;
    virtual float EnemyPower() const = 0;
    virtual void UpdatePowers() = 0;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void StartNewRun() = 0;

    // The mode's own work on entering a state, done before any listener hears of it. It may set the state again.
    virtual void OnRunStateChanged(RunState newState) = 0;
    virtual bool ShouldShowOutOfBattleVisuals(RunState runState) const = 0;

    // Meaningful only while the change to `RunState::Menu` is being announced.
    virtual ::BattleEndType BattleEndType() const = 0;
    virtual void SetBattleEndType(::BattleEndType value) = 0;

    // The hero roll in progress.
    virtual float GetDuplicateChance() const = 0;
    virtual const std::vector<CardID>& SelectPawnOptions() const = 0;
    virtual void SetSelectPawnOptions(std::vector<CardID> options) = 0;
    virtual CardID RerollOption() const = 0;
    virtual void SetRerollOption(CardID id) = 0;
    virtual void AddRerollIntoSelectPawnOptions() = 0;
    virtual CharacterRollResult RerollAllPawnOptions() = 0;
    virtual void ClearSelectPawnOptions() = 0;
    virtual void CardSelected(CardID id, int starLevel) = 0;

protected:
    ~IGameMode() = default;
};
