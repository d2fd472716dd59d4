/*
 * Builds the campaign settings from a data file, lays a remote record over them, and looks worlds
 * up by index or by id. CopyFrom can run again with a newer record, since CopyWorld changes worlds
 * in place and adds none.
 */
#include "modes/campaign/campaign_settings.h"

#include <algorithm>

GameSettings::CampaignSettings GameSettings::CampaignSettings::Authored() {
    auto settings = LoadDataFile<CampaignSettings>("modes/campaign.json");
    // Needed after the file is loaded, because a world's record does not list its stages; they
    // come from the remote record.
    settings.CopyFrom(CampaignWorldRemoteSettings().data);
    return settings;
}

void GameSettings::CampaignSettings::CopyFrom(const CampaignWorldsRemoteSettingsData& record) {
    useFirstRunSettings = record.useFirstRunSettings;
    CopyWorld(record.endlessWorld);
    for (const auto& world : record.campaignWorlds) CopyWorld(world);
}

void GameSettings::CampaignSettings::CopyWorld(
    const std::optional<CampaignWorldsRemoteSettingsData::WorldSettings>& world) {
    if (!world) return;
    const auto definition = std::ranges::find(worlds, world->levelId, &CampaignWorldDefinition::typeId);
    // An unknown world is logged and skipped, and the remaining worlds are still copied.
    if (definition == worlds.end()) {
        DevLog::LogError("", "[RemoteSettings] Could not find WorldDefinition for {0}", world->levelId);
    } else {
        definition->data.CopyFrom(*world);
    }
}

auto GameSettings::CampaignSettings::GetCampaignWorldDefinition(int index) const -> const CampaignWorldDefinition* {
    // Points into the vector, so the result must not be kept across a change to the list of
    // worlds.
    if (index >= 0 && index < WorldCount()) return &worlds[index];
    DevLog::LogError("", "GetCampaignWorldDefinition index is out of range");
    return nullptr;
}

auto GameSettings::CampaignSettings::GetCampaignWorldDefinition(LevelTypeId id) const
    -> const CampaignWorldDefinition* {
    const auto definition = std::ranges::find(worlds, id, &CampaignWorldDefinition::typeId);
    return definition == worlds.end() ? nullptr : &*definition;
}
