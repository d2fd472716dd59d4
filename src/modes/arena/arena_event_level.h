// One arena event: its times, the player's energy and hero rolls, the contestants, and the reward. All times are UTC.
#pragma once

#include <algorithm>

#include "game/root/base_game_controller.h"
#include "modes/arena/event_settings.h"
#include "modes/framework/base_level.h"
#include "modes/quests/quest_data.h"

struct EventLevelState : BaseLevelState {
    DateTime startTime = DateTime::MaxValue(); // so a record that no event was created for is never active
    DateTime endTime;
    int battlesWon = 0;
    int battlesLost = 0;
    int currentRating = 0; // of older saves
    DateTime lastRoll;
    DateTime lastHardCurrencyRoll;
    int hardCurrencyRolls = 0;
    int numberOfRolls = 0; // of older saves
    int rollsEntitled = 0;
    int rollsCompleted = 0;
    int currentEnergy = 0;
    DateTime lastEnergyRecharge;
    bool generatedReward = false;
    std::optional<RewardDefinition> reward;
    int questsCompleted = 0;                   // of older saves
    std::vector<QuestState> activeEventQuests; // of older saves, which kept the event's quests here
    std::vector<EventMode::Contestant> contestants;

    DERIVED_RECORD(EventLevelState, BaseLevelState, startTime, endTime, battlesWon, battlesLost, currentRating,
                   lastRoll, lastHardCurrencyRoll, hardCurrencyRolls, numberOfRolls, rollsEntitled, rollsCompleted,
                   currentEnergy, lastEnergyRecharge, generatedReward, reward, questsCompleted, activeEventQuests,
                   contestants);

    // Energy is never spent below nothing, and what is missing up to the most is worked out from it. More than the
    // most is kept: the battle pass's perks may have raised it.
    void AfterRead() { currentEnergy = std::max(currentEnergy, 0); }
};

struct ArenaEventLevelState : EventLevelState {
    std::optional<Opponent> lastOpponent; // none between challenges

    DERIVED_RECORD(ArenaEventLevelState, EventLevelState, lastOpponent);
};

struct EventGenerationData {
    LevelStateId saveSlot = LevelStateId::None;
    DateTime start;
    TimeSpan length;
    EventMode::ContestantAi aiSettings;
};

class ArenaEventLevel : public BaseLevel<ArenaEventLevelState> {
public:
    // Pointers into the record: use them at once.
    using Rivals = std::vector<const EventMode::Contestant*>;

    // Writes a new event straight into the save. If that slot is the loaded one, load it again before anything saves.
    void Create(const EventGenerationData& data);
    LoadResult LoadLevel(LevelStateId id) override;
    // With the times of the last roll, challenge, recharge and rivals' checks that lie after now brought back, as a
    // loaded level has them. The event's start and end stay.
    std::optional<ArenaEventLevelState> LoadStateData(LevelStateId slot) const;
    // An event whose end has passed while it was not loaded is loaded and its rivals play up to the end, so that it
    // is seen over: a clock set back later keeps it ended with that board. Answers whether it played one.
    bool PlayOutEndedEvent(LevelStateId slot);
    // Its rivals were checked at or after its end, or it has been paid out.
    static bool IsSeenOver(const EventLevelState& event);
    // Its end has passed, and it has rivals that have not been checked since.
    static bool AwaitsFinalBoard(const EventLevelState& event, DateTime now);

    // An event runs from the moment it is made, also on a clock set back to before its start, until its end has
    // passed or it has been seen over.
    bool IsActive() const { return State().startTime != DateTime::MaxValue(); }
    bool IsCompleted() const {
        return IsActive() && (State().endTime <= BaseGameController::CurrentTimeUtc() || IsSeenOver(State()));
    }
    DateTime StartTime() const { return State().startTime; }
    DateTime EndTime() const { return State().endTime; }
    // What the screens count down to: the end it was made with, also on a clock set back before its start, and no
    // time left once it is over.
    DateTime ShownEndTime() const {
        return IsCompleted() ? std::min(State().endTime, BaseGameController::CurrentTimeUtc()) : State().endTime;
    }

    int CurrentEnergy() const { return State().currentEnergy; }
    void SetCurrentEnergy(int value) { Edit().currentEnergy = value; }
    int MaxEnergy() const;
    bool HasEnergy(int amount) const { return State().currentEnergy >= amount; }
    DateTime LastEnergyRecharge() const { return State().lastEnergyRecharge; }
    DateTime TimeUntilNextRecharge() const {
        return State().lastEnergyRecharge.ClampedPlus(Settings().RechargeInterval());
    }

    // These answer whether they changed anything.
    bool ConsumeEnergy(int amount);
    bool GainEnergy(int amount);
    bool RecalculateEnergy();

    // Today's challenges for hard currency.
    int HCRollsDone() const;
    void CountHCRoll();

    int RollsEntitled() const { return State().rollsEntitled; }
    int RollsCompleted() const { return State().rollsCompleted; }
    bool HasRollsLeft() const { return State().rollsEntitled > State().rollsCompleted; }
    DateTime LastRoll() const { return State().lastRoll; }
    DateTime TimeUntilNextRoll() const {
        return State().lastRoll.ClampedPlus(Settings().GetRollInterval(State().rollsCompleted));
    }
    bool CanStartNewRoll() const {
        return !HasRollsLeft() && TimeUntilNextRoll() <= BaseGameController::CurrentTimeUtc();
    }
    bool StartNewRoll();
    void HeroSelected() { Edit().rollsCompleted = State().rollsCompleted + 1; }

    const std::optional<Opponent>& LastOpponent() const { return State().lastOpponent; }
    void SetLastOpponent(const Opponent& opponent) { Edit().lastOpponent = opponent; }
    int BattlesWon() const { return State().battlesWon; }
    int BattlesLost() const { return State().battlesLost; }
    void CountBattle(bool victory);

    // Moves the rating by the result against the last opponent, and forgets that opponent. Nothing without one.
    void SettleBattle(bool victory);

    const std::optional<RewardDefinition>& Reward() const { return State().reward; }
    bool DidGenerateReward() const { return State().generatedReward; }
    void GenerateReward();
    void ClaimReward();

    int CurrentRating() const;
    EventRankType CurrentRank() const { return Settings().rating.GetRank(CurrentRating()); }
    const std::vector<EventMode::Contestant>& Contestants() const { return State().contestants; }

    // Nearest to the player's rating first.
    Rivals GetClosestContestants(int amount) const;
    Rivals GetRandomContestants(int amount) const;

    // Plays the rivals' battles that are due.
    void UpdateContestants();

    // Places count from 1, and 0 is for someone who is not listed.
    void GenerateRanking();
    const std::vector<EventMode::SimpleContestant>& LatestRanking() const { return latestRanking; }
    int PlayerRank() const { return playerRank; }
    int GetContestantRank(int id) const;
    const EventMode::SimpleContestant* GetSimpleContestant(int id) const;
    const EventMode::SimpleContestant* GetSimplePlayerContestant() const;

private:
    static inline const bool areKeysRegistered = RecordKeys(LevelStateStatics::EventSlots);

    // Answers whether it moved any.
    static bool BringBackFutureTimes(EventLevelState& event, DateTime now);
    void OnInitialize() override;
    const EventGameModeSettings& Settings() const { return *GameSettings().eventGameMode; }

    // Their days begin at `from`.
    std::vector<EventMode::Contestant> GenerateContestants(const EventMode::ContestantAi& settings,
                                                           DateTime from) const;
    void ValidateContestants();
    void RecalculateContestantScores();
    void SimulateBattle(EventMode::Contestant& rival) const;
    void MoveScore(EventMode::Contestant& contestant, int difference, bool victory) const;
    void UpdatePlayerSimpleContestantIcon();

    std::vector<EventMode::SimpleContestant> latestRanking; // best first
    int playerRank = -1;
};
