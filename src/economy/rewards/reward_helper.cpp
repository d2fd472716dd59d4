/*
 * Translates between reward types, handler ids and store names, turns store payouts into reward
 * records, and grants a record to the player. The granting happens in HandlePayload, which sends
 * each type to the currencies, the battle pass, the lootboxes or the card collection. Currencies
 * and battle pass experience then go on to the particles at its end, while the other types return
 * from within the switch.
 */
#include "economy/rewards/reward_helper.h"

#include <algorithm>
#include <cmath>

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/rewards/reward.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/art/particle_settings.h"
#include "services/store/store_product.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"

std::string RewardHelper::GetHandlerFor(RewardType type) {
    if (type == RewardType::Currency_Hard) return Reward::HandlerID_CurrencyHard;
    if (type == RewardType::Currency_Medium) return Reward::HandlerID_CurrencyMedium;
    // The remaining ids are the names of the enum's members, so Lootbox, Card and
    // BattlePassExperience have to stay equal to the constants in `Reward`, under which
    // OfferRewardHandler registers.
    return EnumName(type);
}

RewardType RewardHelper::GetRewardTypeFor(std::string_view name) {
    // The match is exact and minds upper and lower case: "medium" is known, "Medium" is not.
    if (name == "Currency_Medium" || name == "medium") return RewardType::Currency_Medium;
    if (name == "Currency_Hard" || name == "hard") return RewardType::Currency_Hard;
    if (name == "BattlePass" || name == "battlepass") return RewardType::BattlePass;
    if (name == "Lootbox") return RewardType::Lootbox;
    if (name == "Card") return RewardType::Card;
    DevLog::LogWarning("", "Could not get a rewardtype for: {0}", name);
    return RewardType::Invalid;
}

std::vector<RewardDefinition> RewardHelper::CreateRewardDefinitions(std::span<const StorePayout> payouts) {
    std::vector<RewardDefinition> rewards;
    for (const StorePayout& payout : payouts) {
        // Fractions are cut off, so a quantity of 2.9 gives 2. A payout with an unknown subtype
        // still yields a reward, of type Invalid, which keeps the result in step with the payouts;
        // HandlePayload answers false for it.
        rewards.emplace_back(GetRewardTypeFor(payout.subtype), Math::TruncateToInt(std::floor(payout.quantity)));
        rewards.back().additionalData = payout.data;
    }
    return rewards;
}

// False means only that the type has no case here. A card with an invalid id or an amount of zero
// still returns true, though nothing is added. `source` matters only for the particles, and
// `isStorePurchase` only for the battle pass and lootboxes.
bool RewardHelper::HandlePayload(const RewardDefinition& definition, GameController& controller, Node* source,
                                 bool isStorePurchase) {
    const int amount = definition.amount;
    switch (definition.type) {
        case RewardType::Currency_Medium:
            controller.currencies->MediumCurrency().Gain(amount, definition.placement);
            break;
        case RewardType::Currency_Hard:
            controller.currencies->HardCurrency().Gain(amount, definition.placement);
            break;
        case RewardType::BattlePassExperience:
            controller.battlePass->GainExperience(amount);
            break;
        case RewardType::BattlePass:
            controller.battlePass->HandlePremiumPurchase(isStorePurchase);
            return true;
        case RewardType::Lootbox:
            // Too large an amount is logged and then cut to the maximum by the loop, not refused.
            // An amount of zero or less adds no box.
            if (amount > mostLootboxesAtOnce) {
                DevLog::LogError("", "[RewardHandler] {0} boxes are more than one reward pays", amount);
            }
            for (int box = 0; box < std::min(amount, mostLootboxesAtOnce); ++box) {
                controller.lootboxes->AddLootboxName(definition.additionalData, isStorePurchase);
            }
            return true;
        case RewardType::Card:
            if (amount > 0 && Card::IsValid(definition.CardID())) {
                controller.cards->collection->AddCard(definition.CardID(), amount);
            }
            return true;
        default:
            DevLog::LogError("", "[RewardHandler] could not handle type: {0}", definition.type);
            return false;
    }

    // Without a counter to fly to, the reward has simply been granted.
    UIController& ui = *controller.uiController;
    if (Node* const target = ui.ParticleTarget(definition.type)) {
        // The settings decide how many particles stand for the amount. This is for show, as the
        // full amount was granted above.
        const int particles = controller.ArtSettings().particles->GetParticleAmount(definition.type, amount);
        ui.particles->Fire(definition.type, source, *target, particles);
    }
    return true;
}
