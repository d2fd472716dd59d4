// The cards that the player owns. It adds and levels them, turns surplus copies into coins, and picks new or duplicate
// cards for lootboxes.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/storage/serializable_dictionary.h"
#include "game/cards/card_collection_data.h"
#include "game/cards/card_sets.h"
#include "game/root/persisted_game_behaviour.h"

class CardAssetDatabase;
struct CardSettings;

// In the order they were obtained.
using CardCollection = SerializableDictionary<CardID, CardCollectionData>;

using CardEvent = Event<CardID>;

class CardCollectionController : public PersistedGameBehaviour<::CardCollection> {
public:
    static inline const std::string saveKey = RecordKey("CardCollection");
    std::string PersistedFieldName() const override { return saveKey; }

    const ::CardCollection& Collection() const { return State(); }
    int CardListLength() const { return static_cast<int>(State().size()); }
    bool HasCard(CardID id) const { return State().Contains(id); }
    int GetNumberOfCardsByRarity(Card::Rarity rarity) const;

    // None for a card that is not owned.
    const CardCollectionData* GetCollectionData(CardID id) const { return State().Find(id); }
    const CardCollectionData* GetData(CardID id) const { return Card::IsValid(id) ? GetCollectionData(id) : nullptr; }
    // The card's record to change, marked for the save; listeners hear of the change only from `SetDirty`.
    CardCollectionData* EditCollectionData(CardID id) { return HasCard(id) ? Edit().Find(id) : nullptr; }

    // Answers the copies that the card could not take. A card that is not yet owned takes them all.
    std::uint64_t AddCard(CardID id, std::uint64_t amount);
    std::uint64_t CalculateRemainderCards(CardID id, std::uint64_t amount) const;

    // Pays out the contents of a lootbox.
    void AddCards(std::vector<DropResult> dropResults);

    // Neither looks at the price.
    bool CanLevelUpCard(CardID id) const;
    bool LevelUpCard(CardID id, std::uint64_t consumption);

    // A new card falls back on a duplicate, and that on the rules' fallback card.
    CardID GetRandomNew(Card::Rarity rarity) const;
    CardID GetRandomDuplicate(Card::Rarity rarity) const;
    CardID GetRandomNew(WorldTheme world, Card::Rarity rarity) const;
    CardID GetRandomDuplicate(WorldTheme world, Card::Rarity rarity) const;

    void RegisterDroppables(CardAssetDatabase& database) const;

    // The first hero with a star reward waiting, or `INVALID`.
    CardID GetCardWithVariantClaimable() const;

    void SetSeen(CardID id);
    void SetAllSeen();
    void SetSlottableCardsAsSeen();
    void SetUnlockSeen(CardID id);
    void SetStarVariantRewardSeen(CardID id, int stars);
    void SetStarVariantRewardClaimed(CardID id, int stars);

    // These two tell no listener.
    void SetCanUpgrade(CardID id);
    void SetCanUpgradeSeen(CardID id);

    // Raises `onCollectionChanged`; a change through `Edit` or `EditCollectionData` is already marked, and calls it
    // after the change when listeners are to hear of it.
    void SetDirty() override;
    void Dirty() { SetDirty(); }

    template <class Owner, class Method>
    void AddCollectionListener(Owner* owner, Method method) {
        onCollectionChanged.AddLazyListener(owner, method);
    }

    CardEvent onNewCardAdded;
    CardEvent onCardObtained; // more copies of an owned card
    CardEvent onCardLeveled;
    Event<> onCollectionChanged;

private:
    void OnInitialize() override;
    void CreateCollectionCard(CardID id, std::uint64_t amount);
    void AddHeroDrop(CardID id);
    void AddItemDrop(Card::ItemType type, const BigValue& value);
    CardArray WhereOwned(CardArray cards, bool owned) const;
    CardID PickOrFallback(const CardArray& cards) const;
    CardCollectionData* EditData(CardID id) { return Card::IsValid(id) ? EditCollectionData(id) : nullptr; }
    const CardSettings& Rules() const;
};
