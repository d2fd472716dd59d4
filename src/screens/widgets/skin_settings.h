// What a hero's skins cost, in gems, by the hero's rarity.
#pragma once

#include "engine/records/data_file.h"
#include "game/cards/rarity_group.h"
#include "game/settings/game_settings.h"

struct SkinSettings {
    CREL_Int prices;

    RECORD(SkinSettings, prices);

    // Nothing for no rarity.
    int GetPrice(Card::Rarity rarity) const { return rarity == Card::Rarity::None ? 0 : prices.Select(rarity); }

    static SkinSettings Authored() { return LoadDataFile<SkinSettings>("cards/skins.json"); }
};
