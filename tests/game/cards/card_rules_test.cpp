/*
 * Checks the card rules that need no running game, on plain objects filled in by each test. It
 * covers what a card's id encodes, how statistics and upgrade costs follow from level and stars,
 * and how copies and card lists are changed.
 */
#include <gmock/gmock.h>

#include "game/cards/card_collection_data.h"
#include "game/cards/card_sets.h"
#include "game/cards/card_settings.h"
#include "game/cards/unit_asset.h"

using Card::Rarity;
using testing::ElementsAre;

TEST(CardRules, AnIdSaysWhatTheCardIs) {
    using enum Card::ItemType;
    // From 50000 on, bands of 50000 ids give the rarity, and the offset within a band, cut to
    // whole hundreds, gives a unit's theme: 249899 - 200000 = 49899, so 49800. Just outside the
    // bands, 49999 and 250000 have no rarity. Items have theme -1.
    const struct {
        int id;
        Rarity rarity;
        Card::ItemType item;
        int theme;
        bool isUnit, isCurrency;
    } cases[] = {
        {-2, Rarity::None, None, -1, true, false},
        {-1, Rarity::None, None, -1, false, false},
        {49999, Rarity::None, None, -1, false, false},
        {50000, Rarity::Common, None, 0, true, false},
        {50501, Rarity::Common, None, 500, true, false},
        {99909, Rarity::Common, SoftCurrency, -1, false, true},
        {99915, Rarity::Common, MediumCurrency, -1, false, true},
        {99975, Rarity::Common, BattlePassExperience, -1, false, false},
        {149960, Rarity::Rare, HardCurrency, -1, false, true},
        {150300, Rarity::Epic, None, 300, true, false},
        {249899, Rarity::Legendary, None, 49800, true, false},
        {250000, Rarity::None, None, 0, true, false},
    };
    for (const auto& card : cases) {
        SCOPED_TRACE(card.id);
        const auto id = static_cast<CardID>(card.id);
        EXPECT_EQ(Card::GetRarity(id), card.rarity);
        EXPECT_EQ(Card::GetItemType(id), card.item);
        EXPECT_EQ(static_cast<int>(Card::GetWorldTheme(id)), card.theme);
        EXPECT_EQ(Card::IsUnitCard(id), card.isUnit);
        EXPECT_EQ(Card::IsCurrencyCard(id), card.isCurrency);
    }
}

TEST(CardRules, StatisticsGrowExponentiallyAndPowerLinearly) {
    UnitAsset unit;
    EXPECT_EQ(unit.GetHealth(3, 1), 400);
    // Each star above the first doubles the value: 400 * 2 * 2 = 1600.
    EXPECT_EQ(unit.GetHealth(3, 3), 1600);
    EXPECT_FLOAT_EQ(unit.GetPower(2, 1), 0.7f * 1.2f);
    // The level factor goes from 1.2 to 2.4 in one level, and three stars multiply by 4, as for
    // health.
    EXPECT_FLOAT_EQ(unit.GetPower(3, 3), 0.7f * 2.4f * 4);

    // 12.5 rounds to the even 12 before the stars double it.
    unit.damageLevelIncrease = 0.25f;
    EXPECT_EQ(unit.GetDamage(2, 2), 24);
}

TEST(CardRules, ALevelCostsWhatTheListedLevelBelowItCosts) {
    CardSettings rules;
    // Unsorted and with level 3 listed twice on purpose: the first entry for a level counts, so
    // level 3 needs 4 copies and not 99.
    rules.legendaryUpgradeCost = {{1, 10, 1}, {3, 30, 4}, {3, 99, 99}, {2, 20, 2}};
    rules.fallbackCost.cardsNeeded = 7;
    // Level 0 lies below the whole list and takes the fallback of 7; level 12 takes the cost of
    // level 3, the highest listed.
    for (const auto& [level, copies] : {std::pair{0, 7u}, {1, 1u}, {2, 2u}, {3, 4u}, {12, 4u}}) {
        EXPECT_EQ(rules.GetUpgradeCost(Rarity::Legendary, level).cardsNeeded, copies) << level;
    }
    EXPECT_EQ(rules.GetUpgradeCost(Rarity::None, 1).cardsNeeded, 7u);
    // Four upgrades from level 1 on, the last of which has no entry and repeats the 4.
    EXPECT_EQ(rules.CalculateCardsNeededToMax(Rarity::Legendary), 1u + 2 + 4 + 4);
}

TEST(CardRules, CopiesNeverWrapRound) {
    CardCollectionData card{.available = 2, .total = std::numeric_limits<std::uint64_t>::max()};
    // One more copy would wrap the total to 0, so Add throws instead.
    EXPECT_THROW(card.Add(1), std::overflow_error);
    EXPECT_FALSE(card.Consume(3));
    EXPECT_EQ(card.available, 2u);
}

TEST(CardRules, CombiningPutsMissingCardsInFront) {
    using enum CardID;
    CREL_CardList lists;
    lists.common = {C_Ranger, C_Rogue};
    // The knight and the wizard go in front in the order given, while the ranger is already listed
    // and keeps its place.
    lists.AdditiveCombine(Rarity::Common, CardArray{C_Knight, C_Ranger, C_Wizard});
    EXPECT_THAT(lists.common, ElementsAre(C_Knight, C_Wizard, C_Ranger, C_Rogue));
    EXPECT_EQ(lists.common.TakeLast(), C_Rogue);
    // Taking from an empty list gives INVALID.
    EXPECT_EQ(lists.rare.TakeLast(), INVALID);
}
