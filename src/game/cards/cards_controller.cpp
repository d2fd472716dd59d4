/*
 * Makes and keeps the run-time hero cards, and derives from the saved collection which cards can
 * be upgraded and which stand outside the active team. Initialization builds this state for the
 * owned cards; after that, events from the collection and the wallet, and calls about upgrades and
 * slots, keep it current. The list of upgradeable cards is rebuilt whole at each refresh, so
 * between refreshes it can lag behind the wallet. Listeners hear of changes through the events
 * that the class exposes.
 */
#include "game/cards/cards_controller.h"

#include <algorithm>
#include <stdexcept>

#include "battle/team/team_setup_controller.h"
#include "engine/format/format.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/currencies/currency.h"
#include "game/player/player_controller.h"
#include "game/settings/game_settings.h"

namespace {

float Fraction(double part, double whole) {
    // An empty collection or database gives 0 instead of a division by zero.
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

} // namespace

void CardSystem::OnInitialize() {
    // The cards controller comes last because its own initialization reads the collection and
    // looks up assets in the database.
    database->Initialize(*this);
    collection->Initialize(*this);
    cardsController->Initialize(*this);
}

void CardsController::OnInitialize() {
    // Puts the grunt in its registry, so that GetRandomGruntID has an id to draw.
    GetUnitCard(CardID::U_Grunt);
    CardCollection().onNewCardAdded.AddLazyListener(this, &CardsController::OnNewCardAdded);
    CardCollection().onCardObtained.AddLazyListener(this, &CardsController::OnCardObtained);

    // Cards that others fetched earlier stay, since they may have been kept.
    const CardArray owned = CardCollection().Collection().Keys();
    if (owned.empty()) DevLog::LogWarning("", "User has no cards");
    for (const CardID id : owned) {
        GetUnitCard(id);
        TryAddingCardToUnslotted(id);
    }
    CollectUpgradeableCards();
    TryFindTraitedUnit();

    // These fire after the sets, the upgrade list and the trait hero are filled in, so a listener
    // that reads them back sees the finished state.
    onUnslottedCardsChanged.Invoke();
    onUpgradeableCardsChanged.Invoke(ShowUpgradeCardExclamation());
    onInitialized.Invoke();
    MediumCurrency().onCurrencyGained.AddLazyListener(this, &CardsController::OnWalletChanged);
    MediumCurrency().onCurrencySpent.AddLazyListener(this, &CardsController::OnWalletChanged);
}

std::shared_ptr<UnitCard> CardsController::FindOrCreate(CardID id, bool create) {
    // The grunt has a registry of its own, which keeps it out of the draw in GetRandomCardID.
    Registry& registry = id == CardID::U_Grunt ? gruntDatabase : regularDatabase;
    if (!registry.Contains(id)) {
        if (!create) return nullptr;
        const UnitAsset* asset = CardDatabase().GetUnit(id);
        if (!asset) {
            DevLog::LogWarning("", "Could not find Asset for:{0}", id);
            return nullptr;
        }
        registry.Add(id, std::make_shared<UnitCard>(id, *asset));
    }
    const std::shared_ptr<UnitCard>& card = registry.At(id);
    // Runs for cards already in the registry too, since a card can be made before its hero is
    // owned.
    card->CheckForCardData(CardCollection());
    return card;
}

UnitCard* CardsController::GetUnitCard(CardID id, bool create) {
    // The raw pointer stays valid after the temporary shared pointer is gone, because the registry
    // holds another.
    return FindOrCreate(id, create).get();
}

std::shared_ptr<BaseCard> CardsController::GetCard(CardID id, bool create) {
    const Card::CardType type = Card::GetCardType(id);
    // The grunt's id lies below the common block and has no card type, so it throws here;
    // GetUnitCard is the way to fetch it.
    if (type == Card::CardType::Character) return FindOrCreate(id, create);
    if (type == Card::CardType::Item) return GetItemCard(id);
    throw std::logic_error(Format("Dropped card with ID '{0}' is of unknown type '{1}'", id, type));
}

std::shared_ptr<BaseCard> CardsController::GetItemCard(CardID id) const {
    const CardAsset* asset = CardDatabase().Get(id);
    if (!asset) throw std::logic_error(Format("Card ID '{0}' is not present in the card database!", id));
    // Item cards enter no registry, so two calls for one id give two separate objects.
    return std::make_shared<BaseCard>(id, *asset);
}

std::vector<UnitCard*> CardsController::GetUnitCardCollection(const std::function<bool(CardID)>& shouldIgnoreCard) {
    std::vector<UnitCard*> cards;
    for (const auto& [id, record] : CardCollection().Collection()) {
        // Nothing is created here, so the result can hold null pointers, and callers must test
        // each entry.
        if (!shouldIgnoreCard || !shouldIgnoreCard(id)) cards.push_back(GetUnitCard(id, false));
    }
    return cards;
}

CardID CardsController::GetRandomCardID(std::span<const CardID> exclusionList) const {
    CardArray ids = regularDatabase.Keys();
    // Works on a copy of the keys, so exclusions leave the registry untouched.
    std::erase_if(ids, [&](CardID id) { return std::ranges::count(exclusionList, id) > 0; });
    if (ids.empty()) throw std::out_of_range("Not enough cards found that are not excluded");
    return RandomExtensions::GetRandom(ids);
}

CardID CardsController::GetRandomGruntID() const {
    return RandomExtensions::GetRandom(gruntDatabase.Keys());
}

BigValue CardsController::GetCardValue(const ::GameController& gameController, CardID id) const {
    // The cast gives null both for a missing asset and for one that is no item, and either way the
    // answer is an empty value.
    const auto* item = dynamic_cast<const ItemCardAsset*>(CardDatabase().Get(id));
    return item ? item->GetCardValue(gameController) : BigValue();
}

bool CardsController::CanCardBeUpgraded(CardID id) const {
    // This must come first: the record is dereferenced next without a null test, which relies on a
    // card without a record being refused here.
    if (!CardCollection().CanLevelUpCard(id)) return false;
    const CardCollectionData& card = *CardCollection().GetCollectionData(id);
    // The wallet holds 64 bits, and so must the cost it is compared with.
    const BigValue& cost = GameSettings().cardSystem->GetUpgradeCost(Card::GetRarity(id), card.level).cost;
    return MediumCurrency().CanAfford(cost.ToLong());
}

void CardsController::CollectUpgradeableCards() {
    canUpgradeFlagCount = 0;
    upgradableCards.clear();
    for (const auto& [id, record] : CardCollection().Collection()) {
        if (!CanCardBeUpgraded(id)) continue;
        CardCollection().SetCanUpgrade(id);
        // Counts the upgrades not yet seen, while the list takes them all: with three upgradeable
        // cards, one of them seen, the count is 2 and the mark shows.
        if (!record.seenCanUpgrade) ++canUpgradeFlagCount;
        upgradableCards.push_back(id);
    }
}

void CardsController::UpdateUpgradeableCards(bool updateExclamationMark) {
    CollectUpgradeableCards();
    GameAnalytics().Properties().SetTotalGachaProgress(OverallCollectionPercentage());
    // Fires on every such refresh, even if the answer is the same as before.
    if (updateExclamationMark) onUpgradeableCardsChanged.Invoke(ShowUpgradeCardExclamation());
}

bool CardsController::CanUpgradeCard(CardID id) const {
    return std::ranges::count(upgradableCards, id) > 0;
}

bool CardsController::IsMaxLevel(CardID id) const {
    const CardCollectionData* card = CardCollection().GetCollectionData(id);
    return card && card->IsMaxLevel(*GameSettings().cardSystem);
}

void CardsController::OnCardUpgrade(CardID id) {
    // Asks the list from the last update, not the present wallet, and refreshes without telling
    // the listeners of the exclamation mark.
    if (CanUpgradeCard(id)) UpdateUpgradeableCards(false);
}

void CardsController::OnCardObtained(CardID id) {
    // Tests the card afresh, since the list may date from before these copies arrived. If it
    // fails, the refresh is skipped.
    if (CanCardBeUpgraded(id)) UpdateUpgradeableCards(true);
}

void CardsController::OnNewCardAdded(CardID id) {
    // The team setup has heard of the card first, and may have given it a slot.
    if (Card::GetRarity(id) == Card::Rarity::Legendary && IsInActiveTeam(id)) {
        GameAnalytics().Events().SendLegendaryUnlockedEvent(id);
    }
    // Creating the card also adds the hero to those that GetRandomCardID can draw.
    GetUnitCard(id);
    Player().UnlockUnit();
    // A card that already has a slot in the team is refused, and then no event is sent.
    if (TryAddingCardToUnslotted(id)) onUnslottedCardsChanged.Invoke();
    TryFindTraitedUnit();
}

void CardsController::TryFindTraitedUnit() {
    // The first match in the collection's order wins. Without a match the field keeps its value,
    // which starts as INVALID.
    for (const auto& [id, record] : CardCollection().Collection()) {
        const UnitAsset* hero = CardDatabase().GetUnit(id);
        if (!hero || hero->trait == TraitType::None) continue;
        unitWithTraitUnlocked = id;
        return;
    }
}

bool CardsController::IsInActiveTeam(CardID id) const {
    return TeamSetupController().IsCardInDeck(id);
}

const std::set<CardID>& CardsController::GetUnslottedCardSet(Card::Rarity rarity) const {
    // Card::rarities leaves out None, so None and values outside the enumeration throw before
    // Select is reached.
    if (std::ranges::count(Card::rarities, rarity) == 0) throw std::out_of_range("No cards have that rarity");
    return unslottedCards.Select(rarity);
}

bool CardsController::HasUnseenUnslottedCards(Card::Rarity rarity) const {
    return std::ranges::any_of(GetUnslottedCardSet(rarity), [this](CardID id) {
        const CardCollectionData* card = CardCollection().GetCollectionData(id);
        // A card without a record does not count as unseen.
        return card && !card->seenAsSlottable;
    });
}

bool CardsController::TryAddingCardToUnslotted(CardID id) {
    // The rarity test keeps the grunt, the dummy and INVALID out of the sets. True means that the
    // card belongs among the unslotted, even if it was there already.
    if (!Card::HasValidRarity(id) || IsInActiveTeam(id)) return false;
    unslottedCards.Select(Card::GetRarity(id)).insert(id);
    return true;
}

bool CardsController::TryRemovingCardFromUnslotted(CardID id) {
    return unslottedCards.Select(Card::GetRarity(id)).erase(id) > 0;
}

void CardsController::OnCardSlotChanged(CardID oldId, CardID newId) {
    if (Card::IsInvalid(newId)) {
        DevLog::LogWarning("", "Cannot place an invalid card into a slot.");
        return;
    }
    // The team is consulted for the old card, so it returns to the unslotted only if the team no
    // longer holds it. An INVALID old id adds nothing.
    const bool added = TryAddingCardToUnslotted(oldId);
    // Both results are stored before they are combined, because a short-circuiting || would skip
    // the removal whenever the addition succeeded.
    const bool removed = TryRemovingCardFromUnslotted(newId);
    if (added || removed) onUnslottedCardsChanged.Invoke();
}

void CardsController::SetSlottableCardsToSeen() {
    CardCollection().SetSlottableCardsAsSeen();
}

float CardsController::OverallCollectionPercentage() const {
    double levels = 0;
    double maxLevels = 0;
    for (const auto& [id, record] : CardCollection().Collection()) {
        levels += record.level;
        // Levels are summed before dividing, so rarities with a high maximum weigh more: level 10
        // of 100 and level 5 of 50 give 15 / 150, or 0.1. Heroes not owned add to neither sum.
        maxLevels += GameSettings().cardSystem->GetMaxCardLevel(Card::GetRarity(id));
    }
    return Fraction(levels, maxLevels);
}

float CardsController::UniqueCollectionPercentage() const {
    return Fraction(CardCollection().CardListLength(), static_cast<double>(CardDatabase().GetAllUnitAssets().size()));
}
