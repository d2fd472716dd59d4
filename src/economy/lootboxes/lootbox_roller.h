// Turns one section of a box into drops. A legendary comes at most once in a section.
#pragma once

#include "economy/lootboxes/lootbox_definition.h"
#include "game/cards/card_sets.h"

class GameBehaviour;

class LootboxRoller {
public:
    using Drops = std::vector<DropResult>;

    // Both arguments are kept as references, so the game and the table must outlive the roller.
    LootboxRoller(const GameBehaviour& game, const LootdropTable& rarities) : game(game), rarities(rarities) {}

    Drops Roll(const LootboxDefinition::Slots& slots) const;

private:
    using Slot = LootboxCardDefinition;

    void AddDropsFromCardDefinitionToList(const Slot& slot, Drops& drops) const;
    // Goes through the set again and again until `limit` copies have dropped or a pass adds none.
    // Throws std::invalid_argument for an empty set.
    void DropSetToLimit(const Slot& slot, const CardArray& idSet, int limit, Drops& drops) const;
    // Adds one entry per copy; a count of zero or less adds nothing.
    void AddCopies(CardID id, int copies, Drops& drops) const;

    CardArray GetCardIds(const Slot& slot) const;
    // Makes a single attempt, which may give an invalid card.
    CardID Pick(const Slot& slot) const;
    CardID GetCardIDFromDefinitionAndRarity(const Slot& slot, Card::Rarity rarity) const;
    CardID GetCardIDFromDefinitionWorldAndRarity(const Slot& slot, Card::Rarity rarity) const;
    CardID OrFallback(CardID id) const;

    const GameBehaviour& game;
    const LootdropTable& rarities;
};
