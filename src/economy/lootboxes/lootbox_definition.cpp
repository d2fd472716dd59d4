/*
 * Draws a rarity from a table of chances and counts what a box holds, as picks for each section or
 * as cards without currency.
 */
#include "economy/lootboxes/lootbox_definition.h"

#include "economy/lootboxes/lootbox_settings.h"

namespace {

int CountPicks(const LootboxDefinition::Slots& slots) {
    int picks = 0;
    for (const LootboxCardDefinition& slot : slots) picks += slot.amount;
    return picks;
}

} // namespace

Card::Rarity LootdropTable::GetRandomRarity() const {
    // Each chance takes its slice off the draw, rarest first, and Common gets the rest. With
    // legendary 5 and epic 15, a draw of 12 becomes 7, then -8, which is Epic.
    int draw = Random::Range(0, Percentage::MaxPercentage);
    draw -= legendary.Percent();
    if (draw < 0) return Card::Rarity::Legendary;
    draw -= epic.Percent();
    if (draw < 0) return Card::Rarity::Epic;
    return draw < rare.Percent() ? Card::Rarity::Rare : Card::Rarity::Common;
}

int LootboxDefinition::BaseCount() const {
    return CountPicks(regularCards);
}

int LootboxDefinition::PremiumCount() const {
    return CountPicks(premiumCards);
}

int LootboxDefinition::RVCount() const {
    return CountPicks(rewardedVideoCards);
}

int LootboxDefinition::GetCardCount() const {
    int cards = 0;
    for (const LootboxCardDefinition& slot : regularCards) {
        const bool isCurrency = slot.dropType == LootboxCardDefinition::Type::ID && Card::IsCurrencyCard(slot.id);
        // A limit replaces the number of picks: a slot of 5 picks limited to 2 adds 2. Currency is
        // recognised only in slots that name their card by ID.
        if (!isCurrency) cards += slot.Limit().value_or(slot.amount);
    }
    return cards;
}

int LootboxDefinition::CalculateRerollPrice(const GameSettings& settings, bool includePremium) const {
    return settings.lootbox->CalculateRerollPrice(*this, includePremium);
}
