// A unit as a save holds it, and as a game mode asks for one.
#pragma once

#include "battle/grid/grid_object.h"
#include "game/cards/card_id.h"

struct UnitState : GridObjectState {
    int starLevel = 1;
    CardID card = CardID::INVALID;
    int enemyLevel = 0; // -1 for the player's units, which follow their card

    DERIVED_RECORD(UnitState, GridObjectState, starLevel, card, enemyLevel);
};

struct PawnCreationParameter {
    CardID id = CardID::C_Knight;
    int stars = 1;
    int level = 1;
};

// A fielded unit, for analytics.
struct PawnEventInfo {
    int level = 0;
    CardID unit = CardID::INVALID;

    RECORD(PawnEventInfo, level, unit);
};
