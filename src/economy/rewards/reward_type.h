// The kinds of thing that a reward can be.
#pragma once

#include "engine/records/named_enum.h"

NAMED_ENUM(RewardType, Invalid, Currency_Medium, Currency_Hard, Lootbox, BattlePass, BattlePassExperience, Card = 7);
