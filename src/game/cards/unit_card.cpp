/*
 * Joins a card to the player's record of it and routes every change to the right copy. Reads go
 * through the const pointer `collected`, and writes through Writable, which picks the card's own
 * detached record or asks the collection for an editable one. CheckForCardData makes the link to
 * the collection, while Add creates a detached record for a card that has none. Questions about
 * limits and upgrades are passed on with the rules from the game settings.
 */
#include "game/cards/unit_card.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"

namespace {

const CardSettings& RulesOf(const GameController& gameController) {
    return *gameController.GameSettings().cardSystem;
}

} // namespace

void BaseCard::CheckForCardData(CardCollectionController& collection) {
    // A card whose record already has a level keeps it, so repeated calls are harmless to the
    // link.
    if (Level() > 0 || !collection.HasCard(ID)) return;
    collected = collection.GetCollectionData(ID);
    owner = collection;
}

// Null without a record, or when the owning collection is gone. Callers must check for it, as
// `collected` alone does not promise a record that can be written.
CardCollectionData* BaseCard::Writable() {
    if (!collected) return nullptr;
    if (detached) return detached.get();
    return owner ? owner->EditCollectionData(ID) : nullptr;
}

void BaseCard::SetIsNewToCollection(bool value) {
    if (CardCollectionData* record = Writable()) record->isNewToCollection = value;
}

bool BaseCard::Consume(std::uint64_t amount) {
    CardCollectionData* record = Writable();
    return record && record->Consume(amount);
}

bool BaseCard::IsMaxLevel(const GameController& gameController) const {
    return collected && collected->IsMaxLevel(RulesOf(gameController));
}

bool BaseCard::IsMaxed(const GameController& gameController) const {
    return collected && collected->IsMaxed(RulesOf(gameController));
}

std::uint64_t BaseCard::CalculateAmountBeforeMax(const GameController& gameController) const {
    return collected ? collected->CalculateAmountBeforeMax(RulesOf(gameController)) : std::numeric_limits<int>::max();
}

void BaseCard::Add(std::uint64_t amount) {
    if (!collected) {
        detached = std::make_unique<CardCollectionData>(CardCollectionData{.cardID = ID});
        // Has to be set before Writable is called below, which answers null while `collected` is
        // null.
        collected = detached.get();
    }
    Writable()->Add(amount);
}

bool BaseCard::HasClaimedStarVariantReward(int star) const {
    return collected && collected->HasClaimedStarVariantReward(star);
}

bool BaseCard::CanClaimStarVariantReward() const {
    // A reward waits from the moment its star is seen until it is claimed. Only stars 2 and 3 are
    // asked about.
    const auto isWaiting = [this](int star) { return HasSeenStarVariant(star) && !HasClaimedStarVariantReward(star); };
    return isWaiting(2) || isWaiting(3);
}

bool BaseCard::SetStarVariantSeen(int starLevel) {
    // Compared first, so that a star seen before leaves the record unmarked.
    if (!collected || collected->HasSeenStarVariant(starLevel)) return false;
    CardCollectionData* record = Writable();
    if (!record || !record->SetStarVariantSeen(starLevel)) return false;
    // The first star is recorded too but not announced. Reaching star 2 answers true once, and
    // false from then on.
    return starLevel != 1;
}

bool UnitCard::CanUpgrade(const GameController& gameController) const {
    return collected && gameController.cards->cardsController->CanCardBeUpgraded(ID);
}

bool UnitCard::HasSkin(int skinIndex) const {
    // Skin 0 is the default one and needs neither a purchase nor a record.
    return skinIndex == 0 || (collected && std::ranges::count(collected->purchasedSkins, skinIndex) > 0);
}

void UnitCard::SetCurrentSkin(int skinIndex, CardCollectionController& collection) {
    OwnedRecord().skinIndex = skinIndex;
    collection.Dirty();
}

void UnitCard::BuySkin(int skinIndex, CardCollectionController& collection) {
    std::vector<int>& skins = OwnedRecord().purchasedSkins;
    // Buying a skin again adds no second entry.
    if (std::ranges::count(skins, skinIndex) > 0) return;
    skins.push_back(skinIndex);
    collection.Dirty();
}

CardCollectionData& UnitCard::OwnedRecord() {
    CardCollectionData* record = Writable();
    // Turns the null that other setters quietly ignore into an error, since the skin methods need
    // a record to write to.
    if (!record) throw std::logic_error("The player does not own " + EnumName(ID));
    return *record;
}
