// Which rounds of the campaign carry a treasure chest, and what it pays. Worlds count from 1 here, stages and rounds
// from 0.
#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/reward_definition.h"
#include "services/remote/remote_config.h"

struct TreasureChestRemoteSettingsData {
    struct StageTreasureChestRewards {
        std::vector<RewardDefinition> rewards; // one for each chest round, in order

        RECORD(StageTreasureChestRewards, rewards);
    };

    struct WorldTreasureChestRewards {
        int world = 1;
        std::vector<StageTreasureChestRewards> stages;
        RewardDefinition bossReward;
        RewardDefinition fallbackReward; // for a stage that is not listed

        RECORD(WorldTreasureChestRewards, world, stages, bossReward, fallbackReward);

        const StageTreasureChestRewards* GetStageRewards(int stage) const;
        std::string ToString() const;
    };

    int roundInterval = 3;
    bool appearEachRun = false; // otherwise a chest pays only the first time its round is won
    std::vector<WorldTreasureChestRewards> worldRewards;

    RECORD(TreasureChestRemoteSettingsData, roundInterval, appearEachRun, worldRewards);

    const WorldTreasureChestRewards* GetWorldRewards(int worldId) const;
};

struct TreasureChestRemoteConfigData : IRemoteConfig {
    TreasureChestRemoteSettingsData remoteSettings;

    RECORD(TreasureChestRemoteConfigData, remoteSettings);

    std::string FieldName() const override { return "treasureChest_settings"; }
    bool SanityCheck() const override {
        return !remoteSettings.worldRewards.empty() && remoteSettings.roundInterval > 0;
    }
};

using TreasureChestRemoteSettings = BaseRemoteConfig<TreasureChestRemoteConfigData>;

struct TreasureChestSettings {
    TreasureChestRemoteSettingsData remotableSettings;

    static TreasureChestSettings Authored() { return {TreasureChestRemoteSettings().data.remoteSettings}; }

    bool AppearEachRun() const { return remotableSettings.appearEachRun; }

    // That the world has such a stage is the caller's to check.
    bool CanReceiveReward(int worldId, int stage, int battleRound, bool isBoss) const;
    std::optional<RewardDefinition> GetReward(int worldId, int stage, int battleRound, bool isBoss) const;
};
