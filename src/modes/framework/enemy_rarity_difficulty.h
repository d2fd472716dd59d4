// The levels of the enemies of one rarity, round by round.
#pragma once

#include "engine/records/record.h"

struct EnemyRarityDifficulty {
    int startingLevel = 1;
    int unlockBattleLevelUp = 8; // the first round with higher levels, counted from 1
    float extraLevelBaseChance = 0.15f;
    float levelUpChanceIncrease = 0.15f;

    RECORD(EnemyRarityDifficulty, startingLevel, unlockBattleLevelUp, extraLevelBaseChance, levelUpChanceIncrease);
};
