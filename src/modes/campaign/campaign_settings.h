// The worlds of the campaign, in the order they are played.
#pragma once

#include "engine/math/animation_curve.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_world_data.h"

struct GameSettings::CampaignSettings {
    struct CampaignWorldDefinition {
        LevelTypeId typeId = LevelTypeId::Campaign_Medieval;
        CampaignWorldData data;

        RECORD(CampaignWorldDefinition, typeId, data);

        const CampaignWorldData& GetData() const { return data; }
        WorldTheme ThemeID() const { return data.themeId; }
        bool Is(WorldTheme worldId) const { return worldId == ThemeID(); }
    };

    std::vector<CampaignWorldDefinition> worlds;
    int giveWorldCompleteLootboxStartIndex = 1;
    bool useFirstRunSettings = true; // gentler enemies until the first battle is lost
    bool useOneStarEnemyGeneration = true;
    AnimationCurve powerCurve;

    RECORD(CampaignSettings, worlds, giveWorldCompleteLootboxStartIndex, useOneStarEnemyGeneration, powerCurve);

    // With the stages of the default remote record.
    static CampaignSettings Authored();
    void CopyFrom(const CampaignWorldsRemoteSettingsData& record);

    const std::vector<CampaignWorldDefinition>& Worlds() const { return worlds; }
    int WorldCount() const { return static_cast<int>(worlds.size()); }

    // None for a world that does not exist. A bad index is also logged.
    const CampaignWorldDefinition* GetCampaignWorldDefinition(int index) const;
    const CampaignWorldDefinition* GetCampaignWorldDefinition(LevelTypeId id) const;

private:
    void CopyWorld(const std::optional<CampaignWorldsRemoteSettingsData::WorldSettings>& world);
};
