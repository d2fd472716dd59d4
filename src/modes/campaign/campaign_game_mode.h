// The campaign. A stage is played as a run of rounds, with a hero pick before each, a chest in some and perhaps a boss
// in the last. Winning them all opens the next stage or world; a lost round can be played again once in a run.
//
// The bodies are split by concern: the run itself, and _enemies, _chests and _outcome.
#pragma once

#include "framework/events/typed_events.h"
#include "game/analytics/game_events.h"
#include "modes/campaign/campaign_level.h"
#include "modes/framework/base_game_mode.h"

struct BossSettings;
struct CampaignWorldData;
struct DynamicDifficultyData;
struct RewardDefinition;
struct StageData;

// Worlds and stages count from 0.
struct CampaignGameModeState : BaseGameModeState {
    int unlockedWorldIndex = 0;
    int currentWorldIndex = 0;
    int currentStageIndex = 0;
    int unlockedStageIndex = 0;        // in the unlocked world
    int completedWorld = -1;           // whose reward is waiting
    int triggerToUnlockEventMode = -1; // the runs completed when the arena's unlock point was reached
    int currentTreasureCollected = 0;
    bool showdRevive = false;
    bool usedRvForRevive = false; // a revive's video is playing

    DERIVED_RECORD(CampaignGameModeState, BaseGameModeState, unlockedWorldIndex, currentWorldIndex, currentStageIndex,
                   unlockedStageIndex, completedWorld, triggerToUnlockEventMode, currentTreasureCollected, showdRevive,
                   usedRvForRevive);
};

class CampaignGameMode : public BaseGameMode<CampaignGameModeState> {
public:
    static constexpr const char* SAVE_CampaignGameMode = "GameMode_Campaign";

    // The power that a round's enemies aim at, and how far they may miss it.
    struct PowerRange {
        int min = 0;
        int power = 0;
        int max = 0;
    };

    static inline const std::string saveKey = RecordKey(SAVE_CampaignGameMode);

    std::string PersistedFieldName() const override { return saveKey; }
    bool IsModeUnlocked() const override { return true; }
    void HandleUpdate() override;
    void Activate() override;
    void OnRunStateChanged(RunState newState) override;

    // Progress

    int UnlockedWorldIndex() const { return State().unlockedWorldIndex; }
    int UnlockedStageIndex() const { return State().unlockedStageIndex; }
    void SetUnlockedWorld(int index) { Edit().unlockedWorldIndex = index; }
    void SetUnlockedStage(int index) { Edit().unlockedStageIndex = index; }
    bool IsHighestWorld() const { return CurrentWorldIndex() == UnlockedWorldIndex(); }
    bool IsLastWorld() const;

    int TriggerToUnlockEventMode() const { return State().triggerToUnlockEventMode; }
    bool CanUnlockEventMode() const;

    // The world whose first completion waits for its reward, or -1.
    int CompletedWorld() const { return State().completedWorld; }
    void ClaimWorldCompleteReward();
    void ResetCompletedWorld() { Edit().completedWorld = -1; }

    // The selected world and stage

    int CurrentWorldIndex() const { return State().currentWorldIndex; }
    int CurrentStageIndex() const { return State().currentStageIndex; }

    // Loads the world, and throws for one that does not exist.
    void SetCurrentWorldIndex(int value);

    // Another stage starts at its full difficulty.
    void SetCurrentStageIndex(int value);

    WorldLoadParameter GetCurrentWorld() const override { return GetWorldByIndex(CurrentWorldIndex()); }
    WorldLoadParameter GetWorldByIndex(int index) const;

    // The level holds no record until the campaign has been activated.
    ::CampaignLevel& CampaignLevel() const;
    const CampaignWorldData& CampaignData() const;
    const StageData& ActiveStageData() const;
    const DynamicDifficultyData& GetActiveDynamicDifficulty() const;
    const BossSettings& GetCurrentStageBossSettings() const;

    // The run

    void StartWorldStage(int index);
    void StartNewRun() override;
    void CardSelected(CardID id, int starLevel) override;
    float GetDuplicateChance() const override { return CampaignLevel().AccumulatedDuplicatesChance(); }
    void ReturnToMainMenu(::BattleEndType endType) override;

    bool IsBossRound(int round) const;
    PowerRange GetEnemyPower() const;
    int GetPowerFromRound(int round) const;

    // Unlike `EnemyPower`, it counts a boss as any other unit.
    float CalculateEnemyPower() const;

    // A chest can stand in a round without paying, when an earlier run has had its reward.
    bool CanGetTreasureChestReward(int round, bool isBoss) const;
    bool CanClaimTreasureChestReward(int round, bool isBoss) const;
    std::optional<RewardDefinition> GetTreasureChestReward(int round, bool isBoss) const;
    int CurrentTreasureCollected() const { return State().currentTreasureCollected; }

    bool ShowedRevive() const { return State().showdRevive; }
    bool UsedRvForRevive() const { return State().usedRvForRevive; }
    void SetUsedRvForRevive(bool value) { Edit().usedRvForRevive = value; }

    // Plays the lost round again against the same enemies, after one more pick.
    void Revive();

    // For developers.
    void RerollEnemies();
    void ForceVictoryCleanUp() { CleanUpField(CleanupType::RemoveEnemyUnits); }
    void CleanAllFields() { CleanUpField(CleanupType::RemoveAll); }
    void ForceCompelteStage() { EndStage(::BattleEndType::CompleteStage); }

    IntEvent OnBattleRoundChanged; // also after every load of a world
    Event<> onCompletedCampaign;   // after every completed world

    // Set by the scene.
    Ref<NormalCampaignLevel> normalCampaignLevel;
    Ref<EndlessCampaignLevel> endlessCampaignLevel;
    bool showDefeatAnimation = true;

private:
    void OnInitialize() override;
    void OnDisabled() override;
    void CheckLoadParameter(const WorldLoadParameter& parameter) const override;
    const WorldData& GetData(LevelTypeId typeId) const override;
    ILevel& GetLevel(LevelTypeId typeId) const override;
    void OnNewLevelStateCreated() override;
    void OnLevelStateLoaded() override;
    void PostLoad() override;
    void HandleNotifications() override {}

    int Round() const { return CampaignLevel().BattleRound(); }
    bool IsPastTheStage() const;
    void PrepareBattle();
    void ForgetRun();
    void CloseRound();
    Sequence ShowTransition(CardID id, int starLevel) override;

    void GenerateEnemies() override;
    void SpawnEnemies() override;
    void ClearEnemies();
    // The round's drawn or saved enemies, or its boss, onto the field.
    void PlaceEnemies();
    bool IsFirstRun() const;
    CardID GetCardIdForEnemySpawning(int round) const;
    int GetEnemyLevel(CardID id) const;
    int GetEnemyNumber() const;
    int GetEnemyStars() const;
    std::optional<float> PowerOf(const EnemyData& enemy) const;
    EnemyData GenerateRandomEnemy() const;
    void GenerateRandomEnemies();
    void GenerateEnemySetup(int count, PowerRange band);
    void AdjustEnemySetup(PowerRange band);
    void HandleDynamicAdjustment(bool victory) const;

    void SpawnTreasureChest() const;
    void TryClaimingTreasureChest();

    void HandleBattleProgression(bool victory) override;
    Sequence DoWinningSequence() override;
    Sequence DoLosingSequence() override;
    Sequence HandleMovingToNextRound();
    Sequence HandleStageCompletion();
    Sequence HandleWorldCompletion();
    void EndStage(::BattleEndType endType);
    bool CompleteCurrentCampaignWorld();
    void TryRevive();
    void HandleRateUs() const;

    GameEvents::Run DescribeRun() const;
    void ReportRunCompleted() const;

    SequenceHandle showTransition; // the cooldown after a hero was placed
};

void BuildCampaign(GameController& root);
