// Every lootbox of the game, and the rules that they share.
#pragma once

#include <map>

#include "economy/lootboxes/lootbox_definition.h"
#include "economy/lootboxes/lootbox_id.h"
#include "game/settings/game_settings.h"

class LootboxController;

struct GameSettings::LootboxSettings {
    CardID fallbackInvalidCard = CardID::C_MC_Quest;
    int maxInvalidCount = 20; // retries of a pick before it falls back
    int rerollCostPerCard = 5;
    // A box is early until so many have been opened in all, and so many of its type.
    int earlyCount = 5;
    int earlyCountPerType = 5;
    bool sortCards = true;
    bool groupDuplicates = true;
    LootdropTable earlyDropTable;
    LootdropTable defaultDropTable;
    std::vector<LootboxDefinition> generic;

    RECORD(LootboxSettings, fallbackInvalidCard, maxInvalidCount, rerollCostPerCard, earlyCount, earlyCountPerType,
           sortCards, groupDuplicates, earlyDropTable, defaultDropTable, generic);

    static LootboxSettings Authored();

    // Rebuilds the lookup by name. Of two boxes with one name, the first is kept.
    void UpdateLootboxEnums();

    // None for an unknown name.
    LootboxDefinition* FindBox(std::string_view name);
    LootboxDefinition* FindBox(LootboxID id) { return FindBox(EnumName(id)); }

    const LootdropTable& GetDefaultDroptable(const LootboxController& controller, LootboxType boxType) const;
    int CalculateRerollPrice(const LootboxDefinition& box, bool includePremium) const;

private:
    std::map<std::string, std::size_t, std::less<>> lootboxes; // places in `generic`
};
