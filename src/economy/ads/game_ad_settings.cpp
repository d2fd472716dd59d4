/*
 * Picks the odds of the battle videos by enemy advantage and loads the authored settings they come
 * from.
 */
#include "economy/ads/game_ad_settings.h"

#include "services/remote/remote_config.h"

// An advantage that equals the threshold already counts as a disadvantage.
float GameAdSettingsData::CharacterReroll::GetSuccessfulRollPercentage(float enemyAdvantage) const {
    return (enemyAdvantage < disadvantageTreshold.chance ? normalRerollSuccess : disadvantageRerollSuccess).chance;
}

const ExtraStarChance* GameAdSettingsData::ExtraStar::GetExtraStarChance(float enemyAdvantage) const {
    const ExtraStarChance* best = nullptr;
    for (const ExtraStarChance& entry : settings) {
        const float threshold = entry.enemyAdvantage.chance;
        // The entries may stand in any order. With thresholds of 0.2 and 0.4, an advantage of 0.5
        // picks the second, 0.3 the first and 0.1 none.
        if (threshold <= enemyAdvantage && (!best || threshold > best->enemyAdvantage.chance)) best = &entry;
    }
    return best;
}

bool GameAdSettingsData::ExtraStar::CanSelectTwoStarPawn(float enemyAdvantage) const {
    const ExtraStarChance* entry = GetExtraStarChance(enemyAdvantage);
    return entry && Random::Value() < entry->twoStarChance.chance;
}

GameAdSettingsData GameAdSettingsData::Authored() {
    return BaseRemoteConfig<GameAdSettingsData>().data;
}

GameAdArtSettings GameAdArtSettings::Authored() {
    return LoadDataFile<GameAdArtSettings>("economy/video_art.json");
}
