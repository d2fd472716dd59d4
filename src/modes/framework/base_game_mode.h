// What every game mode does alike: loading and leaving worlds, clearing the field, weighing the two teams, and keeping
// the hero roll in progress. A mode derives from `BaseGameMode` with its own record.
#pragma once

#include "game/analytics/game_events.h"
#include "game/root/persisted_game_behaviour.h"
#include "modes/framework/game_mode.h"

// One enemy that has been drawn for the round.
struct EnemyData {
    int level = 0;
    int stars = 1;
    CardID id = CardID::INVALID;
    bool isBoss = false;

    RECORD(EnemyData, level, stars, id, isBoss);
};

struct BaseGameModeState {
    std::vector<CardID> selectPawnOptions; // empty while no roll is pending
    CardID rerollOption = CardID::INVALID; // what a reroll would put in the last option's place
    std::vector<EnemyData> enemies;

    RECORD(BaseGameModeState, selectPawnOptions, rerollOption, enemies);
};

// The part that does not depend on the record's type.
class GameModeBase : public PersistedGameBehaviourBase, public IGameMode {
public:
    enum class CleanupType { None = 0, RemovePlayerUnits = 1, RemoveEnemyUnits = 2, RemoveAll = 3 };

    virtual bool IsModeUnlocked() const = 0;
    virtual WorldLoadParameter GetCurrentWorld() const = 0;

    ILevel* ActiveLevel() const override { return activeLevel; }
    const WorldData* ActiveLevelData() const override { return activeLevelData; }
    void Activate() override { LoadWorld(GetCurrentWorld()); }
    void Deactivate() override { UnloadLevel(); }
    void StartNewRun() override {}
    void LoadWorld(WorldLoadParameter parameter);
    void UnloadLevel();

    // The player's units, unless removed, go back to their starting squares.
    void CleanUpField(CleanupType type);
    bool IsRoundSetupValid() const;
    bool ShouldShowOutOfBattleVisuals(RunState runState) const override;

    virtual void ReturnToMainMenu(::BattleEndType endType);
    ::BattleEndType BattleEndType() const override { return battleEndType; }
    void SetBattleEndType(::BattleEndType value) override { battleEndType = value; }

    float PlayerPower() const override { return playerPower; }
    float EnemyPower() const override { return enemyPower; }
    float EnemyAdvantage() const override;
    void UpdatePowers() override;

    const std::vector<CardID>& SelectPawnOptions() const override { return Shared().selectPawnOptions; }
    void SetSelectPawnOptions(std::vector<CardID> options) override { Edit().selectPawnOptions = std::move(options); }
    CardID RerollOption() const override { return Shared().rerollOption; }
    void SetRerollOption(CardID id) override { Edit().rerollOption = id; }
    void AddRerollIntoSelectPawnOptions() override;
    CharacterRollResult RerollAllPawnOptions() override;
    void ClearSelectPawnOptions() override;

    const std::vector<EnemyData>& Enemies() const { return Shared().enemies; }
    void SetEnemies(std::vector<EnemyData> value) { Edit().enemies = std::move(value); }

    Event<> onModeUnlocked;
    Event<> onPowerRecalculated;

protected:
    void OnInitialize() override;

    GameEvents::Pawns DescribePawns() const;

    // Throws for ids that are not this mode's.
    virtual void CheckLoadParameter(const WorldLoadParameter& parameter) const = 0;

    // What these two answer must last as long as the mode.
    virtual const WorldData& GetData(LevelTypeId typeId) const = 0;
    virtual ILevel& GetLevel(LevelTypeId typeId) const = 0;

    // One of the first two, then the third. An override calls the base.
    virtual void OnNewLevelStateCreated() { RebuildBench(); }
    virtual void OnLevelStateLoaded() { RebuildBench(); }
    virtual void PostLoad();

    // Schedules the mode's own reminders.
    virtual void HandleNotifications() = 0;

private:
    virtual const BaseGameModeState& Shared() const = 0;
    BaseGameModeState& Edit();
    void RebuildBench() const;
    void OnSetupChanged();

    const WorldData* activeLevelData = nullptr;
    ILevel* activeLevel = nullptr;
    float playerPower = 0;
    float enemyPower = 0;
    ::BattleEndType battleEndType = ::BattleEndType::Invalid;
};

template <std::derived_from<BaseGameModeState> TStateClass>
class BaseGameMode : public PersistedGameBehaviour<TStateClass, GameModeBase> {
protected:
    // The steps of a round, which each mode takes in its own way.
    virtual void GenerateEnemies() = 0;
    virtual void SpawnEnemies() = 0;
    virtual Sequence ShowTransition(CardID id, int starLevel) = 0;
    virtual Sequence DoWinningSequence() = 0;
    virtual Sequence DoLosingSequence() = 0;
    virtual void HandleBattleProgression(bool victory) = 0;

private:
    const BaseGameModeState& Shared() const final { return this->State(); }
};
