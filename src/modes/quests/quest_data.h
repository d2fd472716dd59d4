// The kinds of quest, a quest that the player holds, and the reports of play that move it towards its goal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/unit_type.h"
#include "economy/rewards/reward_definition.h"

NAMED_ENUM(QuestID, Invalid = 0, WinBattles = 1000, ReachRoundInWorld = 2000, DefeatEnemies = 3000, GatherMC = 4000,
           DefeatSpecificEnemies = 5000, Merge2Stars = 6000, Merge3Stars = 7000, Arena_ChallengePlayer = 100000,
           Arena_WinBattle = 100001, ReachRating = 100002);

NAMED_ENUM(QuestType, None, Campaign, Event);

NAMED_ENUM(QuestProgressType, Invalid = 0, BattleWon = 1000, RoundReached = 2000, EnemyDefeated = 3000,
           UnitMerged = 4000, MCurrecyGained = 5000, Arena_PlayerChallenged = 100000, EventBattleWon = 100001,
           EventRatingModified = 100002);

struct QuestState {
    QuestID questID = QuestID::Invalid;
    int goal = 0;
    int progress = 0;
    int currentProgress = 0; // where older saves kept the progress
    bool isTutorial = false;
    int targetWorld = 0; // from 0
    UnitType unitType = UnitType::None;
    RewardDefinition reward;

    RECORD(QuestState, questID, goal, progress, currentProgress, isTutorial, targetWorld, unitType, reward);

    bool CanComplete() const { return progress >= goal; }
};

struct QuestProgress {
    QuestProgressType type = QuestProgressType::Invalid;
    int progressAmount = 1;
    int world = 1;
    UnitType unitType = UnitType::None;
    int unitStarLevel = 1;
};

// One entry of a catalogue.
struct QuestData {
    // The first id of the arena's quests.
    static constexpr int EventSeparation = 100000;

    QuestID questID = QuestID::Invalid;
    float difficultyMultiplier = 0.25f;
    std::string questFormat = "Format Here {}"; // {0} is the goal, {1} the world's number or the unit type
    bool givesLootbox = false;                  // may be drawn when a lootbox is due
    std::int64_t questAmount = 1;
    std::vector<UnitType> possibleTypes;
    std::vector<QuestProgressType> progressToCheck;

    RECORD(QuestData, questID, difficultyMultiplier, questFormat, givesLootbox, questAmount, possibleTypes,
           progressToCheck);

    void AfterRead() const;

    QuestState GetInitialCampaignQuestState(int unlockedWorld, RewardDefinition reward) const;
    QuestState GetInitialEventQuestState(int currentRating, RewardDefinition reward) const;
    bool TracksProgress(const QuestProgress& progress, const QuestState& state) const;

private:
    int BaseGoal() const { return static_cast<int>(questAmount); }
    int CampaignGoal(int world) const;
    int RatingGoal(int rating) const;
};
