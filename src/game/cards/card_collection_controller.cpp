/*
 * Keeps the record of each owned card and changes it as cards are gained, levelled and looked at.
 * Lootbox drops come in through `AddCards`, which sends items to the currencies or the battle pass
 * and heroes through `AddCard`, where a copy that does not fit is paid out as medium currency.
 * `SetDirty` marks the save and then tells the collection's listeners, so it is called after a
 * change. The random picks combine the collection with the card database, which in turn gets the
 * owned cards from here as droppable.
 */
#include "game/cards/card_collection_controller.h"

#include <algorithm>

#include "economy/battle_pass/battle_pass_controller.h"
#include "engine/format/format.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"

namespace {

constexpr std::string_view lootboxSource = "Lootbox";

} // namespace

void CardCollectionController::OnInitialize() {
    // The starting cards are given only when no saved collection could be loaded.
    if (LoadData()) return;
    for (const CardID id : GameSettings().startingCards.startingCards) {
        AddCard(id, 1);
        SetSeen(id);
    }
    // Runs after the loop because the records exist only once the cards have been added.
    for (auto& [id, card] : Edit()) card.SetUnlockSeen();
}

void CardCollectionController::SetDirty() {
    MarkDirty();
    onCollectionChanged.Invoke();
}

const CardSettings& CardCollectionController::Rules() const {
    return *GameSettings().cardSystem;
}

int CardCollectionController::GetNumberOfCardsByRarity(Card::Rarity rarity) const {
    // Counts different cards, not their copies.
    return static_cast<int>(std::ranges::count(State().Keys(), rarity, Card::GetRarity));
}

std::uint64_t CardCollectionController::AddCard(CardID id, std::uint64_t amount) {
    if (!Card::HasValidRarity(id)) {
        DevLog::LogError("", "Trying to add invalid CardID {0}", id);
        // The whole amount comes back, as no copy was taken.
        return amount;
    }

    // Worked out before the card changes, since adding copies alters the room that is left.
    const std::uint64_t remainder = CalculateRemainderCards(id, amount);
    CardCollectionData* card = EditCollectionData(id);
    if (!card) {
        CreateCollectionCard(id, amount);
        // Raised once the record exists, so a listener can already look the card up.
        onNewCardAdded.Invoke(id);
    } else if (!card->IsMaxed(Rules())) {
        card->Add(amount - remainder);
        onCardObtained.Invoke(id);
    }
    // Reached for a maxed card too: neither card event is raised then, but the collection's
    // listeners are still called.
    SetDirty();
    return remainder;
}

std::uint64_t CardCollectionController::CalculateRemainderCards(CardID id, std::uint64_t amount) const {
    const CardCollectionData* card = State().Find(id);
    if (!card) return 0;
    // With room for 3 more copies and 5 offered, 2 are left over. With room for 10, `min` gives 5
    // and nothing is left; without it the unsigned subtraction would wrap around.
    return card->IsMaxed(Rules()) ? amount : amount - std::min(amount, card->CalculateAmountBeforeMax(Rules()));
}

void CardCollectionController::CreateCollectionCard(CardID id, std::uint64_t amount) {
    // The copies that unlock the card, including the first, all count as available for levelling.
    Edit().Add(id, {.cardID = id, .level = 1, .available = amount, .total = amount});
    // Makes the card droppable at once, without waiting for the next `UpdateDrops`.
    CardDatabase().AddDroppable(id);
}

void CardCollectionController::AddCards(std::vector<DropResult> dropResults) {
    // Brings drops of the same card together, and drops with equal ids keep their order. The list
    // was passed by value, so the caller's own is not reordered.
    std::ranges::stable_sort(dropResults, {}, &DropResult::id);
    for (const DropResult& drop : dropResults) {
        const CardAsset* asset = CardDatabase().Get(drop.id);
        // An id without an asset fails both tests and is skipped.
        if (const auto* item = dynamic_cast<const ItemCardAsset*>(asset)) {
            AddItemDrop(item->itemType, drop.value);
        } else if (asset) {
            AddHeroDrop(drop.id);
        }
    }
    // Needed for drops that hold only items, since `AddItemDrop` does not call it. Heroes have
    // already raised it once each in `AddCard`, so listeners may be called several times for one
    // lootbox.
    SetDirty();
}

void CardCollectionController::AddHeroDrop(CardID id) {
    // For a single copy the remainder is 0 or 1, so the hero either takes it or it is reimbursed
    // by rarity.
    const bool isSurplus = AddCard(id, 1) > 0;
    if (isSurplus) MediumCurrency().Gain(Rules().GetCardReimbursementValue(Card::GetRarity(id)), lootboxSource);
}

void CardCollectionController::AddItemDrop(Card::ItemType type, const BigValue& value) {
    // An item of a type other than these three pays out nothing.
    if (type == Card::ItemType::BattlePassExperience) {
        BattlePass().GainExperience(value.ToInt());
    } else if (type == Card::ItemType::HardCurrency) {
        HardCurrency().Gain(value.ToLong(), lootboxSource);
    } else if (type == Card::ItemType::MediumCurrency) {
        MediumCurrency().Gain(value.ToLong(), lootboxSource);
        Cards().UpdateUpgradeableCards(true);
    }
}

bool CardCollectionController::CanLevelUpCard(CardID id) const {
    // Ownership is checked first, as `At` expects the card to be there.
    return HasCard(id) && State().At(id).HasCopiesToLevelUp(Rules());
}

bool CardCollectionController::LevelUpCard(CardID id, std::uint64_t consumption) {
    const auto refuse = [](const char* reason) {
        DevLog::Log("", reason);
        return false;
    };
    // Fetching the record already marks the save, even if the level-up is then refused. All
    // refusals come before the first change, so a refused card keeps its level and copies.
    CardCollectionData* card = EditCollectionData(id);
    if (!card) return refuse("Tried to level up card which is not in our possession");
    if (card->available < consumption) {
        return refuse("Tried to level up card while not enough duplicated being available");
    }
    if (card->IsMaxLevel(Rules())) return refuse("Tried to level up card while it is already maxed");

    card->Consume(consumption);
    ++card->level;
    card->MarkAsLeveledUp();
    // Comes after the level has gone up, so listeners read the new one.
    onCardLeveled.Invoke(id);
    SetDirty();
    return true;
}

CardArray CardCollectionController::WhereOwned(CardArray cards, bool owned) const {
    // One test serves both ways: `owned` true removes the missing cards, false the owned ones.
    std::erase_if(cards, [&](CardID id) { return HasCard(id) != owned; });
    return cards;
}

CardID CardCollectionController::PickOrFallback(const CardArray& cards) const {
    return cards.empty() ? Rules().fallbackCard : RandomExtensions::GetRandom(cards);
}

CardID CardCollectionController::GetRandomNew(Card::Rarity rarity) const {
    CardArray cards = WhereOwned(CardDatabase().GetCardSet(rarity), false);
    std::erase_if(cards, [&](CardID id) {
        const UnitAsset* hero = CardDatabase().GetUnit(id);
        // Items have no unit asset and are removed here, as are heroes of worlds not reached. With
        // an unlocked index of 2, heroes of worlds 0 to 2 stay and those of world 3 go.
        return !hero || hero->worldToBeat > GameMode().Progress().unlockedWorldIndex;
    });
    return cards.empty() ? GetRandomDuplicate(rarity) : RandomExtensions::GetRandom(cards);
}

CardID CardCollectionController::GetRandomDuplicate(Card::Rarity rarity) const {
    CardArray cards = State().Keys();
    // Only the collection is consulted, not the droppable set.
    std::erase_if(cards, [rarity](CardID id) { return Card::GetRarity(id) != rarity; });
    return PickOrFallback(cards);
}

CardID CardCollectionController::GetRandomNew(WorldTheme world, Card::Rarity rarity) const {
    // Unlike the pick by rarity alone, this one starts from the droppable cards, so it depends on
    // `UpdateDrops` having run.
    const CardArray cards = WhereOwned(CardDatabase().GetUnlockedCards(world, rarity).value_or(CardArray()), false);
    return cards.empty() ? GetRandomDuplicate(world, rarity) : RandomExtensions::GetRandom(cards);
}

CardID CardCollectionController::GetRandomDuplicate(WorldTheme world, Card::Rarity rarity) const {
    return PickOrFallback(WhereOwned(CardDatabase().GetUnlockedCards(world, rarity).value_or(CardArray()), true));
}

void CardCollectionController::RegisterDroppables(CardAssetDatabase& database) const {
    for (const auto& [id, card] : State()) database.AddDroppable(id);
}

CardID CardCollectionController::GetCardWithVariantClaimable() const {
    for (const auto& [id, card] : State()) {
        if (Card::IsValidUnitCard(id) && card.HasClaimableVariant()) return id;
    }
    return CardID::INVALID;
}

void CardCollectionController::SetSeen(CardID id) {
    CardCollectionData* card = EditData(id);
    // Returns before `SetDirty`, so listeners are not called for a card that is not owned.
    if (!card) return;
    card->isNewToCollection = false;
    SetDirty();
}

void CardCollectionController::SetAllSeen() {
    for (auto& [id, card] : Edit()) card.isNewToCollection = false;
    SetDirty();
}

void CardCollectionController::SetSlottableCardsAsSeen() {
    for (auto& [id, card] : Edit()) card.SetSeenAsSlottable();
    SetDirty();
}

void CardCollectionController::SetUnlockSeen(CardID id) {
    if (CardCollectionData* card = EditData(id)) card->SetUnlockSeen();
    // Called whether or not the card was found, so listeners may hear of it with nothing changed.
    // The two star setters below do the same.
    SetDirty();
}

void CardCollectionController::SetStarVariantRewardSeen(CardID id, int stars) {
    if (CardCollectionData* card = EditData(id)) card->SetStarVariantRewardSeen(stars);
    SetDirty();
}

void CardCollectionController::SetStarVariantRewardClaimed(CardID id, int stars) {
    if (CardCollectionData* card = EditData(id)) card->SetStarVariantRewardClaimed(stars);
    SetDirty();
}

void CardCollectionController::SetCanUpgrade(CardID id) {
    // `EditData` has already marked the save, so the flag is kept without `SetDirty`.
    if (CardCollectionData* card = EditData(id)) card->MarkAsCanUpgrade();
}

void CardCollectionController::SetCanUpgradeSeen(CardID id) {
    if (CardCollectionData* card = EditData(id)) card->MarkAsCanUpgradeSeen();
}
