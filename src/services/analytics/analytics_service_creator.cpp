/*
 * Reads the settings from analytics.json and builds the platforms in the order in which the
 * handler will call them.
 */
#include "services/analytics/analytics_service_creator.h"

#include "engine/records/data_file.h"
#include "services/analytics/firebase_analytics_platform.h"

AnalyticsPlatformSettings AnalyticsPlatformSettings::Authored() {
    return LoadDataFile<AnalyticsPlatformSettings>("analytics.json");
}

// Makes all three whatever the settings hold; each platform judges its own settings later.
AnalyticsPlatforms AnalyticsPlatformSettings::CreatePlatforms() const {
    AnalyticsPlatforms platforms;
    platforms.push_back(std::make_unique<FirebaseAnalyticsPlatform>());
    platforms.push_back(std::make_unique<AmplitudeAnalyticsPlatform>(amplitudeSettings));
    platforms.push_back(std::make_unique<AppsFlyerAnalyticsPlatform>(appsFlyerSettings));
    return platforms;
}
