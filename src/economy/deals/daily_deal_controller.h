// Makes the daily deals for the player's progress. No card comes twice in one set.
#pragma once

#include <optional>
#include <vector>

#include "economy/deals/daily_deal_settings.h"
#include "economy/rewards/reward.h"
#include "game/cards/card_sets.h"

class GameBehaviour;

namespace DailyDeals {

struct DailyDealDefinition {
    CurrencyUsed currency = CurrencyUsed::MediumCurrency;
    int price = 0;
    Reward reward;
    DailyDealType type = DailyDealType::Locked; // what the slot asked for, whatever came of it

    RECORD(DailyDealDefinition, currency, price, reward, type);
};

class DailyDealController {
public:
    using Deal = std::optional<DailyDealDefinition>;

    static constexpr const char* DailyDealPlacement = "DailyDeals";
    static constexpr int RETRIES_BEFORE_DEGRADING_RARITY = 5;

    explicit DailyDealController(const GameBehaviour& game) : game(game) {}

    // One for each slot, or nothing when no block is authored. Worlds and slots count from 1.
    std::vector<Deal> GenerateNewDeals(int maxWorld);
    Deal RollSlotForWorldID(int maxWorld, int slotID);

    // Keeps a card of the current set out of later rolls of single slots.
    void Avoid(CardID id) { sharedIgnore.push_back(id); }

private:
    struct CardsNeeded {
        CardID id = CardID::INVALID;
        int needed = 0;
    };

    const DailyDealSettings& Settings() const;
    bool IsUsed(CardID id) const;

    Deal RollDealType(const WorldDealSettings& world, DailyDealType type);
    Deal MakeDeal(const WorldDealSettings& world, DailyDealType type);
    Deal RollCardDeal(Card::Rarity rarity, const DropAmounts& amounts);
    DailyDealDefinition MakeCardDeal(CardID id, int amount);
    Deal RollWorldChest() const;
    Deal RollHeroUpgrade(const HeroUpgradeSettings& settings);
    Deal RollUpgradeAmong(const CardArray& cards, Card::Rarity target);
    std::vector<CardsNeeded> FindShortfalls(const CardArray& cards) const;
    CardArray TeamCards() const;
    CardArray CollectionCards() const;

    const GameBehaviour& game;
    CardArray sharedIgnore;
};

} // namespace DailyDeals
