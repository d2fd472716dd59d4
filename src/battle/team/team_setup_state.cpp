/*
 * Maps a rarity to its list of slots, so that callers can loop over rarities instead of naming
 * four fields.
 */
#include "battle/team/team_setup_state.h"

#include <utility>

const TeamSetupSlots* TeamCardEntry::Slots(Card::Rarity rarity) const {
    switch (rarity) {
        case Card::Rarity::Common:
            return &commons;
        case Card::Rarity::Rare:
            return &rares;
        case Card::Rarity::Epic:
            return &epics;
        case Card::Rarity::Legendary:
            return &legendaries;
        default:
            return nullptr;
    }
}

TeamSetupSlots* TeamCardEntry::Slots(Card::Rarity rarity) {
    // `as_const` selects the const overload; without it this would call itself endlessly. Casting
    // const away is allowed because the entry itself is not const here.
    return const_cast<TeamSetupSlots*>(std::as_const(*this).Slots(rarity));
}

bool TeamCardEntry::IsLegendaryBonusAssigned() const {
    // The list must be checked for emptiness before `front()` is used.
    return !legendaries.empty() && !legendaries.front().IsLocked && legendaries.front().IsFilled();
}
