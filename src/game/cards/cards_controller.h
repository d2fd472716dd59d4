// The run-time cards, and what the menus derive from the collection: which cards can be upgraded, and which are left
// out of the active team. None of it is saved.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "framework/events/typed_events.h"
#include "game/cards/rarity_group.h"
#include "game/cards/unit_card.h"
#include "game/root/game_behaviour.h"

class CardsController : public GameBehaviour {
public:
    // A card lives as long as the game. None when there is no asset, or when it has not been made and is not to be.
    UnitCard* GetUnitCard(CardID id, bool create = true);

    // A hero's card, or a fresh one for an item. Any other id throws, and so does an item without an asset.
    std::shared_ptr<BaseCard> GetCard(CardID id, bool create = true);
    std::shared_ptr<BaseCard> GetItemCard(CardID id) const;

    // The owned cards, with none in the place of one that has no run-time card.
    std::vector<UnitCard*> GetUnitCardCollection(const std::function<bool(CardID)>& shouldIgnoreCard = {});

    // One of the heroes that are owned or have been met. Throws when all are excluded.
    CardID GetRandomCardID(std::span<const CardID> exclusionList = {}) const;
    CardID GetRandomGruntID() const;

    // Draws the amount of an item's drop; 0 for any other card.
    BigValue GetCardValue(const ::GameController& gameController, CardID id) const;

    // The one rule: an owned card below its maximum level with the copies and the coins for its next level. It
    // changes nothing; the refresh marks the records of the cards that pass it.
    bool CanCardBeUpgraded(CardID id) const;
    void UpdateUpgradeableCards(bool updateExclamationMark);
    void OnCardUpgrade(CardID id);
    bool IsMaxLevel(CardID id) const;

    // As of the last update.
    bool CanUpgradeCard(CardID id) const;
    bool ShowUpgradeCardExclamation() const { return canUpgradeFlagCount > 0; }

    // Throws for no rarity.
    const std::set<CardID>& GetUnslottedCardSet(Card::Rarity rarity) const;
    bool HasUnslottedCards(Card::Rarity rarity) const { return !GetUnslottedCardSet(rarity).empty(); }
    bool HasUnseenUnslottedCards(Card::Rarity rarity) const;
    bool TryAddingCardToUnslotted(CardID id);
    bool TryRemovingCardFromUnslotted(CardID id);
    void OnCardSlotChanged(CardID oldId, CardID newId);
    void SetSlottableCardsToSeen();

    // The first owned hero that has a trait, or `INVALID`.
    CardID UnitWithTraitUnlocked() const { return unitWithTraitUnlocked; }

    // Fractions: of the owned cards' levels that have been reached, and of all heroes that are owned.
    float OverallCollectionPercentage() const;
    float UniqueCollectionPercentage() const;

    Event<> onInitialized;
    Event<> onUnslottedCardsChanged;
    BoolEvent onUpgradeableCardsChanged; // whether the exclamation mark shows

private:
    using Registry = OrderedDictionary<CardID, std::shared_ptr<UnitCard>>;

    void OnInitialize() override;
    void OnNewCardAdded(CardID id);
    void OnCardObtained(CardID id);
    void OnWalletChanged() { UpdateUpgradeableCards(true); }

    std::shared_ptr<UnitCard> FindOrCreate(CardID id, bool create);
    bool IsInActiveTeam(CardID id) const;
    void CollectUpgradeableCards();
    void TryFindTraitedUnit();

    Registry regularDatabase;
    Registry gruntDatabase;
    CREL_Group<std::set<CardID>> unslottedCards;
    std::vector<CardID> upgradableCards;
    int canUpgradeFlagCount = 0;
    CardID unitWithTraitUnlocked = CardID::INVALID;
};

// The root's way to everything about cards.
class CardSystem : public GameBehaviour {
public:
    Ref<CardAssetDatabaseQV27> database;
    Ref<CardCollectionController> collection;
    Ref<CardsController> cardsController;

private:
    void OnInitialize() override;
};
