// The boss of a stage. Each loss against it takes the two "decrease" steps off its armour and its damage.
#pragma once

#include "engine/records/record.h"
#include "game/cards/card_id.h"

struct BossSettings {
    CardID bossID = CardID::C_Swordfighter;
    int bossLevel = 8;
    int bossStarLevel = 3;
    float bossDamageReduction = 0.15f;
    float bossDamageReductionDecrease = 0.1f;
    float minDamageReduction = -0.7f;
    float bossIncreasedDamage = -0.15f;
    float bossIncreasedDamageDecrease = 0.1f;
    float minDamageIncrease = -0.7f;
    float bossIncreasedSize = 1.35f;

    // Stored only: a boss always stands in the middle of the enemy's half.
    int xPosition = 6;
    int yPosition = 2;

    RECORD(BossSettings, bossID, bossLevel, bossStarLevel, bossDamageReduction, bossDamageReductionDecrease,
           minDamageReduction, bossIncreasedDamage, bossIncreasedDamageDecrease, minDamageIncrease, bossIncreasedSize,
           xPosition, yPosition);
};
