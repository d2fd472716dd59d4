// One look of a hero: its art file in one palette.
#pragma once

#include <string>

#include "engine/records/record.h"
#include "game/cards/card_id.h"

struct CharacterSkin {
    std::string name;
    std::string art; // such as "heroes/pip@midnight"
    Card::Rarity rarity = Card::Rarity::Common;

    RECORD(CharacterSkin, name, art, rarity);

    // TODO(battle/presentation): the references of the three rigs and the head, the preview, and their loads
};
