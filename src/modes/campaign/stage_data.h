// One stage of the campaign: its rounds, the enemies it draws from, how hard it gets, and what it pays.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward_definition.h"
#include "framework/values/min_max.h"
#include "framework/values/percentage.h"
#include "modes/campaign/boss_settings.h"
#include "modes/framework/enemy_rarity_difficulty.h"

// The rounds named here count from 1.
struct DifficultySettings {
    int baseEnemiesToPlace = 3;
    int maxEnemiesToPlace = 10;
    float addedEnemiesPerBattle = 0.2f;
    int unlockBattleTwoStars = 7;
    float twoStarsChance = 0.15f;
    float twoStarsChanceIncrease = 0.05f;
    int unlockBattleThreeStars = 14;
    float threeStarsChance = 0.15f;
    float threeStarsChanceIncrease = 0.05f;
    EnemyRarityDifficulty commonDifficulty;
    EnemyRarityDifficulty rareDifficulty;
    EnemyRarityDifficulty epicDifficulty;
    EnemyRarityDifficulty legendaryDifficulty;

    RECORD(DifficultySettings, baseEnemiesToPlace, maxEnemiesToPlace, addedEnemiesPerBattle, unlockBattleTwoStars,
           twoStarsChance, twoStarsChanceIncrease, unlockBattleThreeStars, threeStarsChance, threeStarsChanceIncrease,
           commonDifficulty, rareDifficulty, epicDifficulty, legendaryDifficulty);
};

// The power that the enemy team aims at, and how it gives way to a player who keeps losing.
struct DynamicDifficultyData {
    bool limitToSpawnCount = true;
    int initialPower = 50;
    MinMaxInt finalPower{200, 500}; // `max`, until losses lower it towards `min`
    int dynamicLosses = 3;          // lost runs for each step down
    int dynamicRoundOffset = 3;     // rounds won that forgive the losses counted so far
    Percentage dynamicVariation{5}; // one step down
    Percentage powerOffset{15};     // how far a team may miss its target

    RECORD(DynamicDifficultyData, limitToSpawnCount, initialPower, finalPower, dynamicLosses, dynamicRoundOffset,
           dynamicVariation, powerOffset);

    float DynamicVariation() const { return 1 - dynamicVariation.chance; }

    // The final power after so many steps down.
    float LoweredFinalPower(int adjustment) const;
};

// Cards that are held back until a round, counted from 1.
struct EnemyAppearance {
    int unlockRound = 7;
    std::vector<CardID> lockedUnits;

    RECORD(EnemyAppearance, unlockRound, lockedUnits);
};

struct StageData {
    std::string stageName = "Stage";
    int stageLength = 20; // rounds
    int gruntBattles = 3;
    std::vector<int> gruntsPerBattle{1, 2, 3};
    DynamicDifficultyData difficultyData;
    DifficultySettings enemyDifficulty;
    std::vector<CardID> possibleEnemiesToSpawn;
    std::vector<EnemyAppearance> lockedEnemies;
    bool isBossStage = false;
    RewardDefinition stageReward; // for the first clear
    BossSettings bossSettings;

    RECORD(StageData, stageName, stageLength, gruntBattles, gruntsPerBattle, difficultyData, enemyDifficulty,
           possibleEnemiesToSpawn, lockedEnemies, isBossStage, stageReward, bossSettings);

    void CopyFrom(const StageData& other);

    // 0 for a grunt round that has no entry.
    int GruntsIn(int round) const;
};

struct StageOrder {
    int order = 1; // counted from 1
    StageData stage;

    RECORD(StageOrder, order, stage);
};
