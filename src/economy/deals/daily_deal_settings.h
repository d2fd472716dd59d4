// What the daily deals may hold as the player moves through the worlds, and what they cost.
#pragma once

#include <array>
#include <vector>

#include "economy/lootboxes/lootbox_definition.h"
#include "economy/lootboxes/lootbox_id.h"
#include "economy/rewards/currency_used.h"
#include "economy/rewards/drop_table.h"
#include "framework/time/time_span_serializable.h"
#include "game/cards/rarity_group.h"

NAMED_ENUM(DailyDealType, Locked, Card, Card_Common, Card_Rare, Card_Epic, Card_Legendary, WorldChest, HeroUpgrade,
           Free, Free_Chest, Free_Cards, Free_MediumCurrency, Free_HardCurrency);

namespace DailyDeals {

struct DailyDealSlot {
    std::vector<DailyDealType> deals{DailyDealType::Locked};

    RECORD(DailyDealSlot, deals);

    bool IsLocked() const { return deals.empty() || deals.front() == DailyDealType::Locked; }
    DailyDealType PickOne() const;
};

struct DropAmount {
    MinMaxInt amount{1, 5};
    int stepSize = 1;

    RECORD(DropAmount, amount, stepSize);

    int Draw() const;
};

struct DealPrice {
    CurrencyUsed currency = CurrencyUsed::MediumCurrency;
    int price = 10;     // of each copy
    int newMarkup = 20; // added once for a card that the player lacks

    RECORD(DealPrice, currency, price, newMarkup);
};

using DropAmounts = CREL_Group<DropAmount>;
using CardPrices = CREL_Group<DealPrice>;
using DailyDealDroptable = GenericDropTable<DailyDealType>;

struct CardDailyDealSettings {
    LootdropTable rarityDroptable;
    DropAmounts dropAmounts;

    RECORD(CardDailyDealSettings, rarityDroptable, dropAmounts);
};

// Deals that hold just the copies that a hero lacks for its next level.
struct HeroUpgradeSettings {
    Percentage deckChance{10}; // of looking in the active team first
    LootdropTable dropRarity;

    RECORD(HeroUpgradeSettings, deckChance, dropRarity);
};

struct WorldDealSettings {
    static constexpr int SLOT_COUNT = 6;

    int unlockedWorld = 1; // from 1
    DailyDealSlot slot1;
    DailyDealSlot slot2;
    DailyDealSlot slot3;
    DailyDealSlot slot4;
    DailyDealSlot slot5;
    DailyDealSlot slot6;
    CardDailyDealSettings cardDrops;
    HeroUpgradeSettings heroUpgradeDrops;

    RECORD(WorldDealSettings, unlockedWorld, slot1, slot2, slot3, slot4, slot5, slot6, cardDrops, heroUpgradeDrops);

    // From 1. Throws std::out_of_range for any other.
    const DailyDealSlot& Slot(int slotID) const;
};

struct FreeSettings {
    DailyDealDroptable droptable;
    ::LootboxID LootboxID = ::LootboxID::Deal_Freebox;
    MinMaxInt currencyMedium{100, 100};
    MinMaxInt currencyHard{100, 100};
    DropAmounts cardAmounts;
    LootdropTable cardRarity;

    RECORD(FreeSettings, droptable, LootboxID, currencyMedium, currencyHard, cardAmounts, cardRarity);

    // Refuses a table that yields `Free`, which would roll for ever.
    void AfterRead() const;
};

struct DailyDealSettings {
    TimeSpanSerializable dealsRefreshInterval;
    std::vector<WorldDealSettings> worlds; // by rising number
    CardPrices cardPricing;
    FreeSettings free;
    int worldChestCost = 200; // hard currency
    // For each position, the number of the first world whose block has that many slots.
    std::array<int, WorldDealSettings::SLOT_COUNT> slotsUnlock{};

    RECORD(DailyDealSettings, dealsRefreshInterval, worlds, cardPricing, free, worldChestCost, slotsUnlock);

    // The last block that the world has reached, or else the first. None without blocks.
    const WorldDealSettings* SelectWorld(int worldNumber) const;
};

} // namespace DailyDeals
