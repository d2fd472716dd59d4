// The analytics service with the game's own events and user properties.
#pragma once

#include "game/analytics/game_events.h"
#include "game/analytics/game_properties.h"
#include "services/analytics/analytics_service.h"

class GameAnalytics : public AnalyticsService {
public:
    static constexpr const char* GAME_PROPERTIES_SAVE_KEY = "GameAnalyticsProperties";

    explicit GameAnalytics(AnalyticsPlatforms platforms);

    GameEvents& Events() { return events; }
    GameProperties& Properties() { return properties; }

    // Counts this frame.
    void UpdatePlayTime();

private:
    GameEvents events{*this};
    GameProperties properties{*this};
};
