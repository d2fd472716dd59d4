/*
 * Loads the currency art and picks a currency's picture by the smallest gap between its size and
 * the amount.
 */
#include "game/settings/art/icon_sets.h"

#include <algorithm>
#include <cstdlib>

#include "engine/records/data_file.h"

namespace {

Sprite NearestIcon(const std::vector<IconSets::Set>& sets, std::int64_t amount) {
    // The 64-bit amount widens the subtraction, so extreme ints cannot overflow it.
    const auto distance = [amount](const IconSets::Set& set) { return std::abs(set.size - amount); };
    return sets.empty() ? Sprite() : std::ranges::min_element(sets, {}, distance)->icon;
}

} // namespace

Sprite IconSets::Currencies::GetSpriteForMediumCurrency(int amount) const {
    return NearestIcon(mediumCurrencySprites, amount);
}

Sprite IconSets::Currencies::GetSpriteForHardCurrency(int amount) const {
    return NearestIcon(hardCurrencySprites, amount);
}

IconSets IconSets::Authored() {
    return LoadDataFile<IconSets>("art/icon_sets.json");
}
