/*
 * Passes events and properties to the handler only while tracking is on; earlier ones are dropped,
 * not queued. Play time needs only Initialize, so it is counted before tracking starts.
 */
#include "services/analytics/analytics_service.h"

void AnalyticsService::Initialize() {
    isInitialized = true;
    standardProperties.RegisterToSavegameHandler(PROPERTIES_SAVE_KEY);
}

void AnalyticsService::Disable() {
    isInitialized = false;
    isTracking = false;
}

void AnalyticsService::StartTracking() {
    if (!isInitialized) return;
    isTracking = true;
    standardProperties.CheckSession();
    // Tracking started again after Disable initializes the platforms once more, so they have to
    // bear a repeated call.
    handler.InitializePlatforms();
}

void AnalyticsService::UpdatePlayTime(float deltaSeconds) {
    if (isInitialized) playTimeTracker.Update(deltaSeconds);
}

void AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsData& data) {
    if (isTracking) handler.SendEvent(name, data, PlatformType::Standard);
}

void AnalyticsService::SendSpecialEvent(const std::string& name, const AnalyticsData& data) {
    if (isTracking) handler.SendEvent(name, data, PlatformType::Special);
}

void AnalyticsService::SetProperty(const std::string& name, const AnalyticsValue& value) {
    if (isTracking) handler.SetProperty(name, value, PlatformType::Standard);
}
