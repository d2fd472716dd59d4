/*
 * Loads the authored lootbox settings, finds boxes by name, chooses the default drop table and
 * prices rerolls. The lookup stores places in `generic`, not the boxes themselves, so
 * UpdateLootboxEnums must run before FindBox can find anything, and again whenever `generic`
 * changes.
 */
#include "economy/lootboxes/lootbox_settings.h"

#include "economy/lootboxes/lootbox_controller.h"
#include "engine/core/log.h"
#include "engine/records/data_file.h"

GameSettings::LootboxSettings GameSettings::LootboxSettings::Authored() {
    return LoadDataFile<LootboxSettings>("economy/lootboxes.json");
}

void GameSettings::LootboxSettings::UpdateLootboxEnums() {
    lootboxes.clear();
    for (std::size_t index = 0; index < generic.size(); ++index) {
        const std::string& name = generic[index].name;
        // A box without a name is skipped silently and cannot be found.
        if (name.empty() || lootboxes.emplace(name, index).second) continue;
        Log::Error("Lootbox in Generic_ with duplicate name detected, FIX THIS NOW PLEASE: " + name);
    }
}

LootboxDefinition* GameSettings::LootboxSettings::FindBox(std::string_view name) {
    const auto found = lootboxes.find(name);
    return found == lootboxes.end() ? nullptr : &generic.at(found->second);
}

const LootdropTable& GameSettings::LootboxSettings::GetDefaultDroptable(const LootboxController& controller,
                                                                        LootboxType boxType) const {
    // One low count is enough. With both thresholds at 5, a player who has opened 30 boxes but
    // only 4 of this type still gets the early table.
    const bool isEarly =
        controller.GetBoxCount(boxType) < earlyCountPerType || controller.TotalBoxesOpened() < earlyCount;
    return isEarly ? earlyDropTable : defaultDropTable;
}

int GameSettings::LootboxSettings::CalculateRerollPrice(const LootboxDefinition& box, bool includePremium) const {
    // At 5 per card, 3 base and 2 premium picks cost 25 together, or 15 without the premium ones.
    return rerollCostPerCard * (box.BaseCount() + (includePremium ? box.PremiumCount() : 0));
}
