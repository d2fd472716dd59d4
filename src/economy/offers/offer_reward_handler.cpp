/*
 * Connects offers to the reward service. It registers itself for lootboxes, both currencies, cards
 * and battle pass experience, and grants each reward that it is then handed through RewardHelper,
 * always as a store purchase.
 */
#include "economy/offers/offer_reward_handler.h"

#include "economy/lootboxes/lootbox_controller.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_helper.h"
#include "framework/core/core.h"

void OfferRewardHandler::OnInitialize() {
    rewardManager = Core::GetService<RewardManager>();
    rewardManager->RegisterRewardHandler(this);
}

void OfferRewardHandler::OnDestroyed() {
    if (rewardManager) rewardManager->Disable();
}

std::vector<std::string> OfferRewardHandler::handlerID() const {
    return {Reward::HandlerID_Lootbox, Reward::HandlerID_CurrencyMedium, Reward::HandlerID_CurrencyHard,
            Reward::HandlerID_Card, Reward::HandlerID_BattlePassXP};
}

void OfferRewardHandler::ConsumeReward(const RewardSystem::RewardDefinition& definition) {
    const auto* reward = dynamic_cast<const Reward*>(&definition);
    if (!reward) throw std::invalid_argument("RewardDefinition is invalid");
    // The delay is requested before HandlePayload adds the boxes, so it is already in place when
    // they arrive.
    if (reward->rewardType == RewardType::Lootbox) Lootboxes().DelayOpening(LootboxHolder::Offer, true);
    RewardHelper::HandlePayload(reward->ToGameDefinition(), GameController(), source.Get(), true);
}
