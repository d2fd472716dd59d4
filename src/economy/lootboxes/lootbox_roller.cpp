/*
 * Rolls the slots of one section, in order, into a single list of drops that is handed from step
 * to step. A slot either names its card outright or picks cards by rarity, drop table or world,
 * and each pick is then turned into copies. The growing list is also the memory of the roll: the
 * legendary rule and the cap per card both count what it already holds, so earlier slots affect
 * later ones.
 */
#include "economy/lootboxes/lootbox_roller.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "economy/lootboxes/lootbox_settings.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"

namespace {

int CountDrops(const LootboxRoller::Drops& drops, CardID id) {
    return static_cast<int>(std::ranges::count(drops, id, &DropResult::id));
}

// A legendary ignores the slot's multiplier: it gives one copy if the drops so far lack it, and
// none otherwise.
int DrawCopies(const LootboxCardDefinition& slot, CardID id, const LootboxRoller::Drops& drops) {
    if (Card::GetRarity(id) != Card::Rarity::Legendary) return slot.PerDropMultiplier();
    return CountDrops(drops, id) == 0 ? 1 : 0;
}

} // namespace

LootboxRoller::Drops LootboxRoller::Roll(const LootboxDefinition::Slots& slots) const {
    // Each call starts from an empty list, so what one section dropped does not count against the
    // next.
    Drops drops;
    for (const Slot& slot : slots) AddDropsFromCardDefinitionToList(slot, drops);
    return drops;
}

void LootboxRoller::AddDropsFromCardDefinitionToList(const Slot& slot, Drops& drops) const {
    // Here `amount` is the number of copies of the named card, not of picks, and neither the
    // multiplier nor the limits apply.
    if (slot.dropType == Slot::Type::ID) return AddCopies(OrFallback(slot.id), slot.amount, drops);

    const CardArray picks = GetCardIds(slot);
    if (slot.limitTotal) return DropSetToLimit(slot, picks, slot.limit, drops);
    for (const CardID id : picks) AddCopies(id, DrawCopies(slot, id, drops), drops);
}

void LootboxRoller::DropSetToLimit(const Slot& slot, const CardArray& idSet, int limit, Drops& drops) const {
    // A slot with a total limit but an amount of zero or less has no picks and ends here.
    if (idSet.empty()) throw std::invalid_argument("idSet must be larger than 0");
    // The cap per card holds only if the distinct cards could fill the limit under it. With a
    // dropLimit of 5 and a limit of 50, ten different cards keep the cap, as 10 * 5 reaches 50.
    // Nine cards lose it, as they would stop at 45.
    const bool isCapped =
        slot.limitPerDrop && std::ssize(std::set(idSet.begin(), idSet.end())) * slot.dropLimit >= limit;

    int left = limit;
    while (left > 0) {
        const int leftBeforePass = left;
        for (const CardID id : idSet) {
            if (left == 0) break;
            int copies = DrawCopies(slot, id, drops);
            // The count includes copies from earlier slots, so the difference can be negative; the
            // clamp below lifts it to zero.
            if (isCapped) copies = std::min(copies, slot.dropLimit - CountDrops(drops, id));
            copies = std::clamp(copies, 0, left);
            AddCopies(id, copies, drops);
            left -= copies;
        }
        // A whole pass without a drop ends the slot short of its limit. Without this, a set of
        // nothing but legendaries would loop forever, since each gives no more after its first
        // copy.
        if (left == leftBeforePass) return;
    }
}

void LootboxRoller::AddCopies(CardID id, int copies, Drops& drops) const {
    for (int copy = 0; copy < copies; ++copy)
        drops.push_back({id, game.Cards().GetCardValue(game.GameController(), id)});
}

CardArray LootboxRoller::GetCardIds(const Slot& slot) const {
    const int retries = game.GameSettings().lootbox->maxInvalidCount;
    CardArray picks;
    while (std::ssize(picks) < slot.amount) {
        CardID id = Pick(slot);
        // With maxInvalidCount at 20, a card is drawn up to 21 times before the fallback takes its
        // place.
        for (int retry = 0; retry < retries && Card::IsInvalid(id); ++retry) id = Pick(slot);
        picks.push_back(OrFallback(id));
    }
    return picks;
}

CardID LootboxRoller::Pick(const Slot& slot) const {
    switch (slot.dropType) {
        case Slot::Type::Rarity:
            return GetCardIDFromDefinitionAndRarity(slot, slot.rarity);
        case Slot::Type::Droptable:
            // The rarity is rolled again on each call, so a retry after an invalid card may land
            // on another rarity.
            return GetCardIDFromDefinitionAndRarity(slot, rarities.GetRandomRarity());
        case Slot::Type::World:
            return GetCardIDFromDefinitionWorldAndRarity(slot, rarities.GetRandomRarity());
        // Slots of type ID do not get this far, because AddDropsFromCardDefinitionToList settles
        // them first.
        default:
            throw std::logic_error("A lootbox slot cannot pick by " + EnumName(slot.dropType));
    }
}

CardID LootboxRoller::GetCardIDFromDefinitionAndRarity(const Slot& slot, Card::Rarity rarity) const {
    // An invalid card from here is returned without a log entry, unlike one from the draws below.
    // GetCardIds retries both.
    if (slot.isNew) return game.CardCollection().GetRandomNew(rarity);

    const CardID id =
        slot.isDuplicate ? game.CardCollection().GetRandomDuplicate(rarity) : game.CardDatabase().GetRandomCard(rarity);
    if (Card::IsInvalid(id)) {
        DevLog::LogError("", "{0} dropped an invalid card.", slot.isDuplicate ? "GetRandomDuplicate" : "GetRandomCard");
    }
    return id;
}

CardID LootboxRoller::GetCardIDFromDefinitionWorldAndRarity(const Slot& slot, Card::Rarity rarity) const {
    if (slot.isNew) return game.CardCollection().GetRandomNew(slot.world, rarity);
    if (slot.isDuplicate) return game.CardCollection().GetRandomDuplicate(slot.world, rarity);
    return game.CardDatabase().GetRandomCard(slot.world, rarity);
}

CardID LootboxRoller::OrFallback(CardID id) const {
    return Card::IsValid(id) ? id : game.GameSettings().lootbox->fallbackInvalidCard;
}
