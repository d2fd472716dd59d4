/*
 * Loads the card rules and answers lookups by rarity, with a default or fallback where a level
 * limit or upgrade cost is not listed. CalculateCardsNeededToMax combines the other two lookups,
 * so a change to either moves the total of copies a card can take.
 */
#include "game/cards/card_settings.h"

#include <algorithm>

#include "engine/records/data_file.h"
#include "framework/logging/dev_log.h"
#include "game/cards/rarity_group.h"

CardSettings CardSettings::Authored() {
    return LoadDataFile<CardSettings>("cards/rules.json");
}

int CardSettings::GetMaxCardLevel(Card::Rarity rarity) const {
    const auto entry = std::ranges::find(maxLevels, rarity, &CardLevel::rarity);
    if (entry != maxLevels.end()) return entry->maxLevel;
    DevLog::LogWarning("", "Unable to find the max level for rarity: " + EnumName(rarity));
    return CardLevel().maxLevel;
}

const CardSettings::UpgradeCost& CardSettings::GetUpgradeCost(Card::Rarity rarity, int level) const {
    // Rarities without a cost list must leave before Select is asked for one.
    if (!HasEnumName(rarity) || Card::IsInvalidRarity(rarity)) return fallbackCost;
    const CREL_Group<const std::vector<UpgradeCost>*> costs{&commonUpgradeCost, &rareUpgradeCost, &epicUpgradeCost,
                                                            &legendaryUpgradeCost};
    const UpgradeCost* nearestBelow = nullptr;
    for (const UpgradeCost& entry : *costs.Select(rarity)) {
        if (entry.level == level) return entry;
        // Keeps the highest entry below the level, so the list need not be sorted: with entries
        // for 1, 10 and 20, level 15 pays the cost of 10.
        if (entry.level < level && entry.level > (nearestBelow ? nearestBelow->level : -1)) nearestBelow = &entry;
    }
    return nearestBelow ? *nearestBelow : fallbackCost;
}

std::uint64_t CardSettings::CalculateCardsNeededToMax(Card::Rarity rarity) const {
    std::uint64_t copies = 0;
    // The maximum level itself has no upgrade to pay for: a maximum of 5 sums the costs of levels
    // 1 to 4.
    for (int level = 1, maxLevel = GetMaxCardLevel(rarity); level < maxLevel; ++level) {
        copies += GetUpgradeCost(rarity, level).cardsNeeded;
    }
    return copies;
}

int CardSettings::GetCardReimbursementValue(Card::Rarity rarity) const {
    const auto& [common, rare, epic, legendary] = cardReimbursement;
    return CRELF_Group<int>{{common, rare, epic, legendary}, 0}.Select(rarity);
}
