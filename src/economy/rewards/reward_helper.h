// Grants rewards, and translates between their types and the names that the services know them by.
#pragma once

#include <span>
#include <vector>

#include "economy/rewards/reward_definition.h"

class GameController;
class Node;
struct StorePayout;

namespace RewardHelper {

std::string GetHandlerFor(RewardType type);

// From the subtype of a store payout. An unknown one is `Invalid`.
RewardType GetRewardTypeFor(std::string_view rewardTypeName);
std::vector<RewardDefinition> CreateRewardDefinitions(std::span<const StorePayout> payouts);

constexpr bool IsCurrencyType(RewardType type) {
    return type == RewardType::Currency_Medium || type == RewardType::Currency_Hard;
}

// The most boxes one reward pays, far beyond any authored one; a damaged count would otherwise queue boxes until memory
// runs out.
inline constexpr int mostLootboxesAtOnce = 100;

// Answers whether the type is known, and so true even for an amount or a name that gave nothing. Particles fly from
// `source`, if there is one.
bool HandlePayload(const RewardDefinition& definition, GameController& controller, Node* source, bool isStorePurchase);

} // namespace RewardHelper
