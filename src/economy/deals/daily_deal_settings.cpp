/*
 * Turns the authored tables into single choices: a type for a slot, a number of copies, and the
 * block that serves a world.
 */
#include "economy/deals/daily_deal_settings.h"

#include <algorithm>

#include "engine/records/data_file.h"
#include "framework/extensions/random_extensions.h"

namespace DailyDeals {

DailyDealType DailyDealSlot::PickOne() const {
    return deals.empty() ? DailyDealType::Locked : RandomExtensions::GetRandom(deals);
}

int DropAmount::Draw() const {
    // A part step is dropped: from 1 to 10 by 4 there are 2 steps, so the top amount is 9. A step
    // size of zero gives the minimum instead of dividing by zero.
    const int steps = stepSize == 0 ? 0 : (amount.max - amount.min) / stepSize;
    return amount.min + Random::Range(0, steps + 1) * stepSize;
}

const DailyDealSlot& WorldDealSettings::Slot(int slotID) const {
    if (slotID < 1 || slotID > SLOT_COUNT) throw std::out_of_range("slotID is out of range");
    return *std::array{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6}[slotID - 1];
}

void FreeSettings::AfterRead() const {
    const auto isFree = [](const auto& entry) { return entry.type == DailyDealType::Free; };
    if (droptable.fallbackDrop == DailyDealType::Free || std::ranges::any_of(droptable.table, isFree)) {
        throw RecordError("the table of free deals must not yield Free");
    }
}

const WorldDealSettings* DailyDealSettings::SelectWorld(int worldNumber) const {
    const WorldDealSettings* chosen = nullptr;
    for (const WorldDealSettings& block : worlds) {
        const int number = block.unlockedWorld;
        // The first block stands in until a better one comes. With blocks 1, 5 and 10, world 7
        // moves from 1 to 5 and passes over 10.
        if (!chosen || number == worldNumber || (number < worldNumber && number >= chosen->unlockedWorld)) {
            chosen = &block;
        }
    }
    return chosen;
}

} // namespace DailyDeals
