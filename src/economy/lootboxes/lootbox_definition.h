// What a lootbox holds: three sections of drop slots, and the table from which their rarities are drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/lootboxes/lootbox_type.h"
#include "framework/values/min_max.h"
#include "framework/values/percentage.h"
#include "game/cards/card_id.h"

struct GameSettings;

struct LootdropTable {
    Percentage common{60}; // takes whatever the others leave
    Percentage rare{30};
    Percentage epic{10};
    Percentage legendary{0};

    RECORD(LootdropTable, common, rare, epic, legendary);

    int Total() const { return common.Percent() + rare.Percent() + epic.Percent() + legendary.Percent(); }
    bool IsInvalid() const { return Total() != Percentage::MaxPercentage; }

    Card::Rarity GetRandomRarity() const;
};

// One drop slot: `amount` picks, each of which gives one or more copies.
struct LootboxCardDefinition {
    NAMED_MEMBER_ENUM(Type, ID, Rarity, Droptable, World);

    Type dropType = Type::ID;
    int amount = 1;
    CardID id = CardID::INVALID;
    Card::Rarity rarity = Card::Rarity::Common;
    WorldTheme world = WorldTheme::Medieval;
    bool isNew = false;       // picks cards that the player lacks
    bool isDuplicate = false; // picks cards that the player owns
    bool multiplyPerDrop = false;
    MinMaxInt multiplyRange{1, 5};
    bool limitPerDrop = false;
    int dropLimit = 5; // copies of one card
    bool limitTotal = false;
    int limit = 50; // copies in all

    RECORD(LootboxCardDefinition, dropType, amount, id, rarity, world, isNew, isDuplicate, multiplyPerDrop,
           multiplyRange, limitPerDrop, dropLimit, limitTotal, limit);

    // Draws anew each time.
    int PerDropMultiplier() const { return multiplyPerDrop ? multiplyRange.GetRandomInclusive() : 1; }
    std::optional<int> Limit() const { return limitTotal ? std::optional(limit) : std::nullopt; }
};

struct LootboxDefinition {
    using Slots = std::vector<LootboxCardDefinition>;

    bool rerollAllowed = false;
    bool RVAllowed = false;
    std::string name; // a LootboxID
    std::string visualName;
    LootboxType boxType = LootboxType::Reward;
    bool useDefaultDropTable = true;
    LootdropTable dropTable;
    Slots regularCards;
    Slots premiumCards;
    Slots rewardedVideoCards;

    RECORD(LootboxDefinition, rerollAllowed, RVAllowed, name, visualName, boxType, useDefaultDropTable, dropTable,
           regularCards, premiumCards, rewardedVideoCards);

    // Whether the box that is being opened was bought.
    bool isStorePurchase = false;

    // The picks of each section.
    int BaseCount() const;
    int PremiumCount() const;
    int RVCount() const;

    // The number of cards that the box advertises.
    int GetCardCount() const;
    int CalculateRerollPrice(const GameSettings& settings, bool includePremium) const;
};
