/*
 * Rolls the deals for a player's world, slot by slot. The slot picks a deal type, RollDealType
 * hands it to MakeDeal, and that draws a card, a chest or an amount of currency, or comes back
 * empty; a few types go through RollDealType again as another type. Card deals meet in
 * MakeCardDeal, which sets the price and adds the card to sharedIgnore. Later card draws consult
 * that list. GenerateNewDeals empties it, while RollSlotForWorldID builds on what is there.
 */
#include "economy/deals/daily_deal_controller.h"

#include <algorithm>

#include "battle/team/team_setup_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/settings/game_settings.h"

namespace DailyDeals {
namespace {

template <class What>
DailyDealDefinition FreeDeal(What what, int amount) {
    return {.currency = CurrencyUsed::None, .reward = Reward(what, amount, DailyDealController::DailyDealPlacement)};
}

} // namespace

const DailyDealSettings& DailyDealController::Settings() const {
    return game.GameSettings().shop->dailyDeals;
}

bool DailyDealController::IsUsed(CardID id) const {
    return std::ranges::find(sharedIgnore, id) != sharedIgnore.end();
}

// An empty vector means that no block exists; otherwise position 0 holds slot 1 and so on, with an
// empty entry where a slot gave nothing. The list is cleared first, or the last set's cards would
// stay barred from this one.
std::vector<DailyDealController::Deal> DailyDealController::GenerateNewDeals(int maxWorld) {
    sharedIgnore.clear();
    if (!Settings().SelectWorld(maxWorld)) return {};
    std::vector<Deal> deals;
    for (int slot = 1; slot <= WorldDealSettings::SLOT_COUNT; ++slot)
        deals.push_back(RollSlotForWorldID(maxWorld, slot));
    return deals;
}

DailyDealController::Deal DailyDealController::RollSlotForWorldID(int maxWorld, int slotID) {
    const WorldDealSettings* world = Settings().SelectWorld(maxWorld);
    return world ? RollDealType(*world, world->Slot(slotID).PickOne()) : std::nullopt;
}

DailyDealController::Deal DailyDealController::RollDealType(const WorldDealSettings& world, DailyDealType type) {
    DevLog::Log("", "[DailyDeals] World {0}, processing DealType: {1}", world.unlockedWorld, type);
    Deal deal = MakeDeal(world, type);
    // Written on the way out, so the outermost type wins: a Free slot that draws Free_Chest is
    // stamped Free_Chest by the inner call and then Free by this one.
    if (deal) deal->type = type;
    return deal;
}

DailyDealController::Deal DailyDealController::MakeDeal(const WorldDealSettings& world, DailyDealType type) {
    const FreeSettings& free = Settings().free;
    const DropAmounts& amounts = world.cardDrops.dropAmounts;
    switch (type) {
        case DailyDealType::Locked:
            return std::nullopt;
        case DailyDealType::Card:
            return RollCardDeal(world.cardDrops.rarityDroptable.GetRandomRarity(), amounts);
        case DailyDealType::Card_Common:
            return RollCardDeal(Card::Rarity::Common, amounts);
        case DailyDealType::Card_Rare:
            return RollCardDeal(Card::Rarity::Rare, amounts);
        case DailyDealType::Card_Epic:
            return RollCardDeal(Card::Rarity::Epic, amounts);
        case DailyDealType::Card_Legendary:
            return RollCardDeal(Card::Rarity::Legendary, amounts);
        case DailyDealType::WorldChest:
            return RollWorldChest();
        case DailyDealType::HeroUpgrade: {
            const Deal upgrade = RollHeroUpgrade(world.heroUpgradeDrops);
            // When no hero upgrade can be found, the slot falls back to a common card, which can
            // itself come up empty.
            return upgrade ? upgrade : RollDealType(world, DailyDealType::Card_Common);
        }
        case DailyDealType::Free:
            // The recursion ends because FreeSettings::AfterRead refuses a table that yields Free.
            return RollDealType(world, free.droptable.Roll());
        case DailyDealType::Free_Chest:
            return FreeDeal(free.LootboxID, 1);
        case DailyDealType::Free_Cards: {
            // Rolled as a priced deal for its card and count, then rebuilt without the price. The
            // card is in sharedIgnore by then.
            const Deal priced = RollCardDeal(free.cardRarity.GetRandomRarity(), free.cardAmounts);
            return priced ? Deal(FreeDeal(priced->reward.CardID(), priced->reward.amount)) : std::nullopt;
        }
        case DailyDealType::Free_MediumCurrency:
            return FreeDeal(RewardType::Currency_Medium, free.currencyMedium.GetRandomInclusive());
        case DailyDealType::Free_HardCurrency:
            return FreeDeal(RewardType::Currency_Hard, free.currencyHard.GetRandomInclusive());
    }
    throw std::logic_error("[DailyDealSlot] Roll Missing DailyDealSlotType " + EnumName(type));
}

DailyDealController::Deal DailyDealController::RollCardDeal(Card::Rarity rarity, const DropAmounts& amounts) {
    const CardID id = game.CardDatabase().GetRandomCard(rarity, RETRIES_BEFORE_DEGRADING_RARITY,
                                                        [this](CardID drawn) { return IsUsed(drawn); });
    if (Card::IsInvalid(id)) return std::nullopt;
    // The amount follows the rarity of the card that came, which may differ from the one asked
    // for.
    return MakeCardDeal(id, amounts.Select(Card::GetRarity(id)).Draw());
}

DailyDealDefinition DailyDealController::MakeCardDeal(CardID id, int amount) {
    Avoid(id);
    const DealPrice& pricing = Settings().cardPricing.Select(Card::GetRarity(id));
    // The markup is added once, not per copy: with a price of 10 and a markup of 20, five copies
    // cost 50 for an owned card and 70 for a new one.
    return {.currency = pricing.currency,
            .price = amount * pricing.price + (game.CardCollection().HasCard(id) ? 0 : pricing.newMarkup),
            .reward = Reward(id, amount, DailyDealPlacement)};
}

DailyDealController::Deal DailyDealController::RollWorldChest() const {
    const LootboxID box = game.Shop().GetRandomAvailableRotatingLootbox();
    if (box == LootboxID::Invalid) return std::nullopt;
    DailyDealDefinition deal = FreeDeal(box, 1);
    if (Settings().worldChestCost > 0) {
        deal.currency = CurrencyUsed::HardCurrency;
        deal.price = Settings().worldChestCost;
    }
    return deal;
}

DailyDealController::Deal DailyDealController::RollHeroUpgrade(const HeroUpgradeSettings& settings) {
    // One target serves both searches, so a miss in the deck does not roll a new rarity.
    const Card::Rarity target = settings.dropRarity.GetRandomRarity();
    if (settings.deckChance.Roll()) {
        DevLog::Log("", "[DailyDeals] HeroUpgradeSettings - Checking Team Setup Deck");
        if (Deal deal = RollUpgradeAmong(TeamCards(), target)) return deal;
    }
    DevLog::Log("", "[DailyDeals] HeroUpgradeSettings - Checking Collection");
    return RollUpgradeAmong(CollectionCards(), target);
}

CardArray DailyDealController::CollectionCards() const {
    CardArray cards;
    for (const UnitCard* card : game.Cards().GetUnitCardCollection([this](CardID id) { return IsUsed(id); })) {
        if (card) cards.push_back(card->ID);
    }
    return cards;
}

CardArray DailyDealController::TeamCards() const {
    // A local copy of the keys, so the erase leaves the collection alone.
    CardArray cards = game.CardCollection().Collection().Keys();
    std::erase_if(cards, [this](CardID id) { return !game.TeamSetupController().IsCardInDeck(id); });
    return cards;
}

std::vector<DailyDealController::CardsNeeded> DailyDealController::FindShortfalls(const CardArray& cards) const {
    const CardSettings& rules = *game.GameSettings().cardSystem;
    std::vector<CardsNeeded> shortfalls;
    for (const CardID id : cards) {
        const CardCollectionData* card = game.CardCollection().GetData(id);
        // The null test has to come first, as a later one reads the card. Used cards are dropped
        // here too, which TeamCards relies on, since it does not filter them.
        if (!card || !Card::IsValidUnitCard(id) || IsUsed(id) || card->IsMaxLevel(rules)) continue;
        const std::uint64_t needed = rules.GetUpgradeCost(Card::GetRarity(id), card->level).cardsNeeded;
        // The comparison keeps the unsigned subtraction from wrapping. A cost of 50 with 30
        // available gives 20; with 50 or more available the card is left out.
        if (card->available < needed) shortfalls.push_back({id, static_cast<int>(needed - card->available)});
    }
    return shortfalls;
}

DailyDealController::Deal DailyDealController::RollUpgradeAmong(const CardArray& cards, Card::Rarity target) {
    std::vector<CardsNeeded> choices = FindShortfalls(cards);
    if (choices.empty()) {
        DevLog::Log("", "[DailyDeals] HeroUpgradeSettings - no suitable cards found");
        return std::nullopt;
    }

    // Settles on the highest rarity up to the target that has a shortfall. With target Epic and
    // shortfalls in Common, Rare and Legendary, found ends at Rare. None must compare below the
    // real rarities for the maximum to work.
    Card::Rarity found = Card::Rarity::None;
    for (const CardsNeeded& choice : choices) {
        const Card::Rarity rarity = Card::GetRarity(choice.id);
        if (rarity <= target) found = std::max(found, rarity);
    }
    if (found == Card::Rarity::None) {
        DevLog::Log("", "[DailyDeals] HeroUpgradeSettings - all suitable cards of {0} or lower already dropped",
                    target);
        return std::nullopt;
    }

    DevLog::Log("", "[DailyDeals] HeroUpgradeSettings - target {0}, found {1}", target, found);
    std::erase_if(choices, [&](const CardsNeeded& choice) { return Card::GetRarity(choice.id) != found; });
    // There is at least one choice left here, since found was taken from one of them.
    const CardsNeeded choice = RandomExtensions::GetRandom(choices);
    return MakeCardDeal(choice.id, choice.needed);
}

} // namespace DailyDeals
