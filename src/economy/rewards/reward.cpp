/*
 * Converts between the game's reward record and the form that the service carries. Type, amount,
 * placement and additional data survive the trip in both directions.
 */
#include "economy/rewards/reward.h"

#include "economy/rewards/reward_helper.h"

Reward::Reward(const ::RewardDefinition& item)
    : rewardType(item.type), placement(item.placement), additionalData(item.additionalData) {
    // These two fields belong to the base record, so the initializer list cannot set them.
    handlerID = RewardHelper::GetHandlerFor(item.type);
    amount = item.amount;
}

Reward::Reward(RewardType type, int count, std::string source)
    : Reward(::RewardDefinition(type, count, std::move(source))) {
    if (!placement.empty() || !RewardHelper::IsCurrencyType(type)) return;
    // For example, 50 of the medium currency without a source gets "Offer MC: 50".
    placement = (type == RewardType::Currency_Medium ? "Offer MC: " : "Offer HC: ") + std::to_string(count);
}

RewardDefinition Reward::ToGameDefinition() const {
    ::RewardDefinition definition(rewardType, amount, placement);
    definition.additionalData = additionalData;
    return definition;
}
