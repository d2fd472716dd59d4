// The rules of card levels: how far a card goes, what each level costs, and what surplus copies are worth.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/numbers/big_value.h"
#include "game/cards/card_id.h"

struct CardSettings {
    struct UpgradeCost {
        int level = 1; // the level that this cost leads up from
        BigValue cost; // medium currency
        std::uint32_t cardsNeeded = 1;

        RECORD(UpgradeCost, level, cost, cardsNeeded);
    };

    struct CardLevel {
        Card::Rarity rarity = Card::Rarity::None;
        int maxLevel = 20;

        RECORD(CardLevel, rarity, maxLevel);
    };

    // Medium currency for each copy beyond a card's maximum.
    struct CardReimbursement {
        int commonValue = 10;
        int rareValue = 25;
        int epicValue = 60;
        int legendaryValue = 150;

        RECORD(CardReimbursement, commonValue, rareValue, epicValue, legendaryValue);
    };

    // These need list only the levels at which the cost changes.
    std::vector<UpgradeCost> commonUpgradeCost;
    std::vector<UpgradeCost> rareUpgradeCost;
    std::vector<UpgradeCost> epicUpgradeCost;
    std::vector<UpgradeCost> legendaryUpgradeCost;
    UpgradeCost fallbackCost;

    // What a random pick answers when nothing fits.
    CardID fallbackCard = CardID::INVALID;

    std::vector<CardLevel> maxLevels{
        {Card::Rarity::Common, 100}, {Card::Rarity::Rare, 50}, {Card::Rarity::Epic, 25}, {Card::Rarity::Legendary, 5}};
    CardReimbursement cardReimbursement;
    int bossPowerMultiplier = 4;

    RECORD(CardSettings, commonUpgradeCost, rareUpgradeCost, epicUpgradeCost, legendaryUpgradeCost, fallbackCost,
           fallbackCard, maxLevels, cardReimbursement, bossPowerMultiplier);

    static CardSettings Authored();

    int GetMaxCardLevel(Card::Rarity rarity) const;

    // The cost of going from `level` to the next.
    const UpgradeCost& GetUpgradeCost(Card::Rarity rarity, int level) const;

    // The copies that a card takes in all its life.
    std::uint64_t CalculateCardsNeededToMax(Card::Rarity rarity) const;

    int GetCardReimbursementValue(Card::Rarity rarity) const;
};
