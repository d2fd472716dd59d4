// The arena: a timed event in which the player gathers heroes through timed rolls and challenges simulated rivals. An
// event that has ended pays by place, and the next begins at once.
#pragma once

#include "battle/units/unit_state.h"
#include "framework/time/timer.h"
#include "game/analytics/game_events.h"
#include "modes/arena/arena_event_level.h"
#include "modes/framework/base_game_mode.h"

NAMED_ENUM(ChallengeFormat, Energy = 1, HardCurrency = 2, None = 3);

struct EventGameModeState : BaseGameModeState {
    unsigned battlesStarted = 0;
    unsigned totalStarted = 0; // events; the mode is locked while there has been none
    unsigned totalCompleted = 0;
    int totalEventBattlesStarted = 0; // counted as a battle ends
    int totalEventQuestsCompleted = 0;
    LevelStateId activeEvent = LevelStateId::None;
    std::vector<ActiveEvent> events;
    int lastUsedEnergyRvDay = 0; // of the year
    int numOfEnergyRvUsed = 0;

    DERIVED_RECORD(EventGameModeState, BaseGameModeState, battlesStarted, totalStarted, totalCompleted,
                   totalEventBattlesStarted, totalEventQuestsCompleted, activeEvent, events, lastUsedEnergyRvDay,
                   numOfEnergyRvUsed);
};

class EventGameMode : public BaseGameMode<EventGameModeState> {
public:
    static inline const std::string saveKey = RecordKey("GameMode_Event");
    std::string PersistedFieldName() const override { return saveKey; }
    const EventGameModeSettings& Settings() const { return *GameSettings().eventGameMode; }

    // Holds no event until the mode has been activated.
    ArenaEventLevel& Level() const { return *arenaEventLevel; }

    bool IsModeUnlocked() const override { return State().totalStarted != 0; }
    WorldLoadParameter GetCurrentWorld() const override {
        return {LevelTypeId::Event_Arena, LevelStateId::Event_Slot0};
    }
    float GetDuplicateChance() const override { return 0; }
    void Activate() override;
    void Deactivate() override;
    void HandleUpdate() override;

    void TryStartFirstEvent(int unlockedWorldIndex, int unlockedStageIndex);
    void CreateEvent(LevelTypeId type, DateTime start);
    bool IsActive() const { return Level().IsActive(); }
    bool IsCompleted() const { return Level().IsCompleted(); }

    // Pays the reward and begins the next event.
    void CompleteEvent();

    // These two answer while the campaign is being played, too.
    bool HasMaxEnergy() const;
    bool CanStartNewRoll() const;

    bool ConsumeEnergy(int amount);
    bool GainEnergy(int amount);
    void OnUsedEnergyRv();
    bool HasCollectedMaxGiftBoxes() const;

    // A press blocks the roll and challenge buttons for a moment.
    void PressButton() { buttonTimer.Start(); }
    bool HasPressedButton() const { return buttonTimer.IsRunning(); }

    void StartNewRoll();
    void CardSelected(CardID id, int starLevel) override;

    ChallengeFormat GetChallengeFormat(bool hasRolledUnits) const;
    bool CanChallengeforHC() const;
    void ChallengeForHC(int hcCost);

    // The challenge has been paid for.
    void PlayWorld(const Opponent& opponent);
    void StartNewRun() override;
    void OnRunStateChanged(RunState newState) override;
    GameEvents::ArenaBattle DescribeBattle() const;

    Event<> onUpdatedContestants;
    Event<> onPlayerRankChanged;
    Event<> onBattleWon;
    Event<> onChallengePlayer;
    Event<> onCompletedEvent;    // an ended event waits for its reward to be claimed
    Event<> onEventCompleted;    // the next one has begun
    Event<bool> OnChangedRating; // true after a victory
    Event<> onChangedEnergy;
    Event<> onCanStartNewRoll;

    Ref<ArenaEventLevel> arenaEventLevel;

private:
    void OnInitialize() override;
    void OnDisabled() override;
    void OnPause(bool paused) override;

    void CheckLoadParameter(const WorldLoadParameter& parameter) const override;
    const WorldData& GetData(LevelTypeId) const override { return Settings().world; }
    ILevel& GetLevel(LevelTypeId) const override { return Level(); }
    void OnNewLevelStateCreated() override;
    void OnLevelStateLoaded() override;
    void PostLoad() override;

    bool IsBeingPlayed() const;
    void UpdateActive();
    void UpdateInactive();
    void UpdateContestants();
    void AnnounceRoll(bool isAvailable);
    void UpdateEnergyAnalytics();
    void RecalculateTimers();
    void HandleNotifications() override;

    LevelStateId GetNextOpenEventSlot() const;
    ActiveEvent GetActiveEvent();
    void TryCompleteEvent();
    void ReportEventCompleted() const;

    void RollHeroes();
    Sequence DoRollHeroes();
    Sequence ShowTransition(CardID id, int starLevel) override;

    bool IsTutorialBattle() const;
    void PrepareBattle();
    const EventDifficultySettings& GetDifficulty(int rating) const;
    PawnCreationParameter DrawEnemy(const EventDifficultySettings& difficulty, float rankProgress) const;
    void GenerateEnemies() override {} // a rival's team is drawn as it is spawned
    void SpawnEnemies() override;
    Sequence DoWinningSequence() override;
    Sequence DoLosingSequence() override;
    void HandleBattleProgression(bool victory) override;
    void CompleteBattle(bool victory);
    void TryEndBattle();

    Timer buttonTimer{0.5f};
    Timer contestantTimer{1, true};
    SequenceHandle rolling;
    SequenceHandle showTransition;
    DateTime nextRollTime = DateTime::MaxValue();
    DateTime fullEnergyTime = DateTime::MaxValue();
    DateTime unseenEndTime = DateTime::MaxValue(); // the earliest end of an event not yet seen over
    bool canStartNewRoll = false;
    bool didReachFullEnergy = false;
    bool isSpawningMergedCharacter = false;
    bool triedCompletingEvent = false;
};

void BuildArena(GameController& root);
