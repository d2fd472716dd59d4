// A world of the campaign, and the rules by which its stages draw their enemies. Rounds count from 0.
#pragma once

#include <vector>

#include "modes/campaign/stage_data.h"
#include "modes/framework/world_data.h"
#include "services/remote/remote_config.h"

struct AnimationCurve;

// The stage lists. The default record is their one home.
struct CampaignWorldSettings {
    LevelTypeId levelId = LevelTypeId::Campaign_Medieval;
    std::vector<StageOrder> stageOrder;
    int gridSizeX = 8;
    int gridSizeY = 6;

    RECORD(CampaignWorldSettings, levelId, stageOrder, gridSizeX, gridSizeY);
};

struct CampaignWorldsRemoteSettingsData : IRemoteConfig {
    using WorldSettings = CampaignWorldSettings;

    std::vector<std::optional<WorldSettings>> campaignWorlds;
    std::optional<WorldSettings> endlessWorld;
    bool useFirstRunSettings = true;

    RECORD(CampaignWorldsRemoteSettingsData, campaignWorlds, endlessWorld, useFirstRunSettings);

    std::string FieldName() const override { return "campaignWorlds_settings"; }
    bool SanityCheck() const override;
};

using CampaignWorldRemoteSettings = BaseRemoteConfig<CampaignWorldsRemoteSettingsData>;

struct CampaignWorldData : WorldData {
    LootboxID worldCompleteLootbox = LootboxID::Invalid;
    LootboxID worldLootbox = LootboxID::Invalid; // sold in the shop
    std::vector<StageOrder> stageOrder;
    int difficultyRating = 1; // for the authors; the game does not read it

    DERIVED_RECORD(CampaignWorldData, WorldData, worldCompleteLootbox, worldLootbox, difficultyRating);

    // Takes the stages and the size of the grid. An empty stage list changes no stage.
    void CopyFrom(const CampaignWorldsRemoteSettingsData::WorldSettings& settings);

    int StageCount() const { return static_cast<int>(stageOrder.size()); }
    bool IsLastStage(int index) const { return index + 1 >= StageCount(); }

    // The nearest stage there is.
    const StageData& GetStageData(int index) const { return stageOrder.at(ClampStage(index)).stage; }

    // None in a world without a boss stage.
    const BossSettings* GetLatestStageBoss() const;

    static CardID GetEnemyID(int round, const StageData& stage);
    static std::vector<CardID> GetLockedEnemies(int round, const StageData& stage);
    static int GetEnemyLevel(int round, CardID id, const StageData& stage);
    static int GetEnemyNumber(int round, const StageData& stage);
    static int GetEnemyStars(int round, const StageData& stage);

    // Follows the curve from the first round after the grunts to the one before the last.
    static int GetRoundPower(int round, int adjustment, const AnimationCurve& curve, const StageData& stage);
    static bool CanLowerDynamicPower(int adjustment, const StageData& stage);

    // Aids for the authors of a world, which the game does not call. The checks only write to the log.
    // Numbers the stages from 1 in the order of the list.
    void UpdateList();
    // The target power of each round of a stage but the last, with the band around it. The curve is the campaign's.
    void TestPowerCalculation(int stageIndex, int adjustment, const AnimationCurve& curve) const;
    // How often a stage's final power can be lowered while it stays above its minimum.
    void CalculateMaxDynamicAdjustments(int stageIndex) const;

private:
    std::size_t ClampStage(int index) const { return std::max(std::min(index, StageCount() - 1), 0); }
    void CreateStage(const StageData& stage, int order);
};
