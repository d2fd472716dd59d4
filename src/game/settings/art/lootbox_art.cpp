/*
 * Loads the art of all chests as one record and maps each lootbox type to its own field of it. The
 * mapping is a plain switch, so a new chest needs a field, its place in the record and a case
 * here.
 */
#include "game/settings/art/lootbox_art.h"

#include <stdexcept>

#include "engine/records/data_file.h"

ArtSettings::LootboxSettings ArtSettings::LootboxSettings::Authored() {
    return LoadDataFile<LootboxSettings>("art/chests.json");
}

// The result refers to a field of this object, so it must not outlive the settings.
const ChestRarityArtSettings& ArtSettings::LootboxSettings::GetRaritySettings(LootboxType type) const {
    switch (type) {
        case LootboxType::Reward:
            return chestReward;
        case LootboxType::World_Complete:
            return chestWorldComplete;
        case LootboxType::Shop_Small:
            return chestShopSmall;
        case LootboxType::Shop_Medium:
            return chestShopMedium;
        case LootboxType::Shop_Big:
            return chestShopBig;
        case LootboxType::Shop_Gift:
            return chestShopGift;
        case LootboxType::Shop_RV:
            return chestShopRV;
        case LootboxType::Event:
            return chestEvent;
        case LootboxType::BattlePass_Rare:
            return chestBattlePassRare;
        case LootboxType::BattlePass_Epic:
            return chestBattlePassEpic;
        case LootboxType::BattlePass_Premium:
            return chestBattlePassPremium;
        case LootboxType::BattlePass_Final:
            return chestBattlePassFinal;
        case LootboxType::Medieval:
            return chestMedieval;
        case LootboxType::Modern:
            return chestModern;
        case LootboxType::Future:
            return chestFuture;
        case LootboxType::SuperHero:
            return chestHero;
        default:
            // Throwing here stops a type without a case from silently borrowing another chest's
            // look.
            throw std::invalid_argument("LootboxType '" + EnumName(type) + "' has no rarity settings.");
    }
}
