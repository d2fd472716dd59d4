#include "services/analytics/play_time_tracker.h"

#include <algorithm>
#include <array>

#include "framework/logging/dev_log.h"
#include "services/analytics/analytics_handler.h"
#include "services/analytics/standard_properties.h"

namespace {

constexpr std::array reportedMinutes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120};

} // namespace

void PlayTimeTracker::Update(float deltaSeconds) {
    properties.SecondsPlayed += deltaSeconds;
    const int minutes = static_cast<int>(properties.SecondsPlayed / 60);
    if (minutes < properties.NextLoggedMinute) return;
    properties.NextLoggedMinute = minutes + 1;

    if (minutes <= FIRST_SESSION_MAX_MINUTES && properties.IsFirstSession()) {
        handler.SetProperty(FIRST_SESSION_MINUTES, minutes, PlatformType::Standard);
    }
    handler.SetProperty(GAME_TIME, minutes, PlatformType::Standard);

    if (std::ranges::binary_search(reportedMinutes, minutes)) {
        handler.SendEvent("Minutes_Played", {{"Minutes", minutes}}, PlatformType::Standard);
    } else {
        DevLog::Log(analyticsLogCategory, "Minute '{0}' is not logged for MinutesPlayed user event.", minutes);
    }
}
