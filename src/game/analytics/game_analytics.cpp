#include "game/analytics/game_analytics.h"

#include "engine/time/time.h"

GameAnalytics::GameAnalytics(AnalyticsPlatforms platforms) : AnalyticsService(std::move(platforms)) {
    properties.RegisterToSavegameHandler(GAME_PROPERTIES_SAVE_KEY);
}

void GameAnalytics::UpdatePlayTime() {
    AnalyticsService::UpdatePlayTime(Time::Delta());
}
