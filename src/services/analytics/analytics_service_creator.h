// Makes the analytics service over its three platforms.
#pragma once

#include "framework/core/service.h"
#include "services/analytics/amplitude_analytics_platform.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/apps_flyer_analytics_platform.h"

struct AnalyticsPlatformSettings {
    // From analytics.json.
    static AnalyticsPlatformSettings Authored();

    AnalyticsPlatforms CreatePlatforms() const;

    AmplitudeSettings amplitudeSettings;
    AppsFlyerSettings appsFlyerSettings;
    RECORD(AnalyticsPlatformSettings, amplitudeSettings, appsFlyerSettings);
};

// A game names its own service, with its own events, here.
template <std::derived_from<AnalyticsService> Service = AnalyticsService>
class AnalyticsServiceCreator : public ServiceCreator {
public:
    std::shared_ptr<ITallowService> CreateService() override {
        return std::make_shared<Service>(settings.CreatePlatforms());
    }

    AnalyticsPlatformSettings settings = AnalyticsPlatformSettings::Authored();
};
