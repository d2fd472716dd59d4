// One look of a hero: its art file in one palette.
#pragma once

#include <string>

#include "engine/records/record.h"
#include "game/cards/card_id.h"

// The movement with which a hero attacks.
NAMED_ENUM(AttackStyle, Slash, Smash, Stab, Punch, Bow, Gun, Cast, Throw);

struct CharacterSkin {
    std::string name;
    std::string art; // such as "heroes/pip@midnight"
    Card::Rarity rarity = Card::Rarity::Common;

    RECORD(CharacterSkin, name, art, rarity);

    // TODO(battle/presentation): the references of the three rigs and the head, the preview, and their loads
};
