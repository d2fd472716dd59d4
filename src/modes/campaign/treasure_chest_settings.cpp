/*
 * Finds what a won round pays by narrowing down from the world to its boss or stage, and then to
 * one chest of that stage. `GetReward` makes the whole descent, and `CanReceiveReward` only asks
 * whether it ends in a reward. The latter looks for the world first, so an unknown world is
 * answered without the error that `GetReward` logs.
 */
#include "modes/campaign/treasure_chest_settings.h"

#include <algorithm>

#include "engine/math/scalar.h"

auto TreasureChestRemoteSettingsData::WorldTreasureChestRewards::GetStageRewards(int stage) const
    -> const StageTreasureChestRewards* {
    return stage >= 0 && stage < std::ssize(stages) ? &stages[stage] : nullptr;
}

std::string TreasureChestRemoteSettingsData::WorldTreasureChestRewards::ToString() const {
    std::size_t rewardCount = 0;
    for (const StageTreasureChestRewards& stage : stages) rewardCount += stage.rewards.size();
    return Format("World {0}: {1} Stages, {2} reward(s)", world, stages.size(), rewardCount);
}

auto TreasureChestRemoteSettingsData::GetWorldRewards(int worldId) const -> const WorldTreasureChestRewards* {
    if (worldRewards.empty()) DevLog::LogError("", "World Treasure Chest rewards are not set!");
    const auto entry = std::ranges::find(worldRewards, worldId, &WorldTreasureChestRewards::world);
    return entry == worldRewards.end() ? nullptr : &*entry;
}

bool TreasureChestSettings::CanReceiveReward(int worldId, int stage, int battleRound, bool isBoss) const {
    return remotableSettings.GetWorldRewards(worldId) && GetReward(worldId, stage, battleRound, isBoss);
}

std::optional<RewardDefinition> TreasureChestSettings::GetReward(int worldId, int stage, int battleRound,
                                                                 bool isBoss) const {
    const auto* world = remotableSettings.GetWorldRewards(worldId);
    if (!world) {
        DevLog::LogError("", "No world rewards found for {0}", worldId);
        return std::nullopt;
    }
    // Comes before the interval test, so a boss pays on whatever round it stands.
    if (isBoss) return world->bossReward;
    const int roundNumber = Math::SaturatingAdd(battleRound, 1);
    // With an interval of 3, `battleRound` 2 is round number 3 and takes chest 3 / 3 - 1 = 0,
    // while `battleRound` 3 gives 4 and no chest. The interval must not be zero.
    if (roundNumber % remotableSettings.roundInterval != 0) return std::nullopt;

    const auto* listed = world->GetStageRewards(stage);
    // An unlisted stage pays the fallback on every chest round, but a listed stage whose list is
    // too short pays nothing.
    if (!listed) return world->fallbackReward;
    const int chest = roundNumber / remotableSettings.roundInterval - 1;
    if (chest < 0 || chest >= std::ssize(listed->rewards)) return std::nullopt;
    return listed->rewards[chest];
}
