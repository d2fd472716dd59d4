// The team cards that a player can own, and the bonus that a legendary hero gives to its side.
#pragma once

#include <string>

#include "battle/presentation/particle_type.h"
#include "battle/units/unit_type.h"
#include "engine/records/record.h"
#include "game/cards/card_id.h"

NAMED_ENUM(TeamCardId, IVALID, CommonTeam, RareTeam, EpicTeam);
NAMED_ENUM(TeamBonusType, Invalid, DamageIncrease, HealthIncrease);

struct TeamBonus {
    TeamBonusType bonusType = TeamBonusType::Invalid;
    UnitType unitsApplied = UnitType::None;
    float amount = 0.2f; // a fraction of the unit's damage or health
    std::string description;
    ParticleType particle = ParticleType::None;

    RECORD(TeamBonus, bonusType, unitsApplied, amount, description, particle);
};

struct TeamBonusSource {
    TeamBonus bonus;
    CardID cardSource = CardID::INVALID;
};
