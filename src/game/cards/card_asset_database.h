// Knows every card's asset, and which cards may drop from lootboxes now: those that the campaign has unlocked, and
// those that the player owns already.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/cards/card_sets.h"
#include "game/cards/unit_asset.h"
#include "game/root/game_behaviour.h"

using CardAssets = std::vector<std::unique_ptr<const CardAsset>>;

// The units and items of the data files.
CardAssets LoadCardAssets();

class CardAssetDatabase : public GameBehaviour {
public:
    // Of two assets with one id, the first is kept.
    explicit CardAssetDatabase(CardAssets assets);

    // None for an id without such an asset.
    const CardAsset* Get(CardID id) const;
    const UnitAsset* GetUnit(CardID id) const { return dynamic_cast<const UnitAsset*>(Get(id)); }
    bool IsCardValid(CardID id) const { return Get(id) != nullptr; }

    const CardAssets& AllAssets() const { return foundAssets; }
    CardArray AllCards() const { return database.Keys(); }
    const CardArray& GetCardSet(Card::Rarity rarity) const { return allCards.Select(rarity); }

    void UpdateDrops(CampaignProgress campaign);
    void AddDroppable(CardID id) { droppableCards.Add(id); }
    bool IsCurrentlyDroppable(CardID id) const { return droppableCards.Contains(id); }

    // With nothing to pick from, these log an error and answer `INVALID`.
    CardID GetRandomCard() const;
    CardID GetRandomCard(Card::Rarity rarity) const;

    // Tries each rarity so many times before going down to the next, and gives up below common.
    CardID GetRandomCard(Card::Rarity rarity, int retriesBeforeDegrade,
                         const std::function<bool(CardID)>& ignore = {}) const;

    // Any hero, owned or not, but also the grunt, the dummy or `INVALID`.
    static CardID GetRandomUnitCardID();

protected:
    CREL_CardList droppableCards;

private:
    void RegenerateDictionary();

    CardAssets foundAssets;
    OrderedDictionary<CardID, const CardAsset*> database;
    CREL_CardArray allCards;
};

// Adds what depends on the worlds of the campaign.
class CardAssetDatabaseQV27 : public CardAssetDatabase {
public:
    explicit CardAssetDatabaseQV27(CardAssets assets);

    // The heroes of a world, which counts from 1. An unknown world is logged.
    const CardArray* TryGetCardArrayUnlockedAtWorldIndex(int world) const;

    // The heroes that finishing a stage unlocks. Both count from 1; a world without heroes answers none.
    std::optional<CardArray> GetUnlockedAtStep(int world, int stage) const;

    // The droppable cards; none for no rarity.
    std::optional<CardArray> GetUnlockedCards(Card::Rarity rarity) const;
    std::optional<CardArray> GetUnlockedCards(WorldTheme world, Card::Rarity rarity) const;

    using CardAssetDatabase::GetRandomCard;
    CardID GetRandomCard(WorldTheme world, Card::Rarity rarity) const;

    // The heroes; those whose asset lets them drop; and those by rarity and unlock point.
    std::vector<const UnitAsset*> GetAllUnitAssets() const;
    std::vector<const UnitAsset*> GetAllDroppableUnitAssets() const;
    std::vector<const UnitAsset*> GetAllSortedDroppableUnitAssets() const;

private:
    std::map<int, CardArray> progressionUnlocks;
};
