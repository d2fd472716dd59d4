/*
 * Routes rewards to handlers through one registry from id to handler. Registration and removal ask
 * the handler for its ids and treat each id by itself; distribution looks up the reward's
 * handlerID and passes the reward on. Whatever cannot be routed or registered is logged and
 * skipped, and the rest goes on.
 */
#include "services/rewards/reward_manager.h"

#include <ranges>

#include "engine/core/type_name.h"
#include "framework/logging/dev_log.h"

namespace {

// Logs why, when there are none.
std::vector<std::string> IdsOf(const IRewardHandler* handler, std::string_view refusal) {
    // A null handler gives an empty list, so the callers' loops do not run and may use the handler
    // without a test of their own.
    if (!handler) {
        DevLog::LogError("", "[Reward] Handler is NULL");
        return {};
    }
    std::vector<std::string> ids = handler->handlerID();
    if (ids.empty()) DevLog::LogError("", refusal, TypeName(typeid(*handler)));
    return ids;
}

} // namespace

// The list is taken by value: its shared pointers keep the rewards alive even if a handler changes
// the caller's list meanwhile.
void RewardManager::DistributeReward(RewardSystem::Rewards rewards) {
    for (const auto& reward : rewards | std::views::reverse) {
        if (reward) {
            DistributeReward(reward.get());
        } else {
            DevLog::LogWarning("", "[Reward] One of the rewards is NULL");
        }
    }
}

void RewardManager::DistributeReward(const RewardSystem::RewardDefinition* reward) {
    if (!reward) return DevLog::LogError("", "[Reward] Reward is NULL");
    if (reward->handlerID.empty()) {
        return DevLog::LogError("", "[Reward] Reward handler ID is null or empty. Not handing out rewards.");
    }
    // Looked up anew for each reward, so a handler that registers or unregisters another while
    // consuming affects the rewards still to come.
    IRewardHandler* handler = FindHandler(reward->handlerID);
    if (!handler) return DevLog::LogError("", "[Reward] Missing reward handler ID: {0}", reward->handlerID);
    handler->ConsumeReward(*reward);
}

void RewardManager::RegisterRewardHandler(IRewardHandler* handler) {
    const std::vector<std::string> ids = IdsOf(handler, "[Reward] Wont register {0} with Null or Empty IDs");
    for (const std::string& id : ids | std::views::reverse) {
        const std::string name = TypeName(typeid(*handler));
        // For the ids "a", "" and "b", "b" and "a" are registered and the empty one only draws a
        // warning.
        if (id.empty()) {
            DevLog::LogWarning("", "[Reward] Failed to register {0}, handler has empty ID", name);
        } else if (FindHandler(id)) {
            DevLog::LogWarning(
                "", "[Reward] Reward handler with the same ID already registered. Will not register this handler, {0}",
                name);
        } else {
            // The cast gives null for a handler that is no Object; its lifetime is then unset, and
            // the entry holds until it is unregistered. An entry whose Object has died is
            // overwritten here, as FindHandler no longer reports it.
            rewardHandlers[id] = {handler, Lifetime(dynamic_cast<Object*>(handler))};
        }
    }
}

void RewardManager::UnregisterRewardHandler(const IRewardHandler* handler) {
    // The ids are asked for again now, so a handler has to give the same ones as at registration,
    // or the missing ones stay registered.
    for (const std::string& id : IdsOf(handler, "[Reward] Wont unregister {0} with Null or Empty IDs")) {
        if (id.empty()) {
            DevLog::LogWarning("", "[Reward] Handler has null or empty ID");
        } else if (rewardHandlers.erase(id) == 0) {
            DevLog::LogWarning("", "[Reward] Reward handler ID {0} was not registered, skipping removal.", id);
        }
    }
}

IRewardHandler* RewardManager::FindHandler(const std::string& id) const {
    const auto found = rewardHandlers.find(id);
    if (found == rewardHandlers.end()) return nullptr;
    const auto& [handler, lifetime] = found->second;
    // An entry with a dead Object stays in the map but reads as missing, so its pointer is never
    // handed out.
    return !lifetime.IsSet() || lifetime.IsAlive() ? handler : nullptr;
}
