// The adapter of the product analytics, which keeps the kinds of the values.
#pragma once

#include <optional>

#include "engine/records/record.h"
#include "services/analytics/analytics_platform.h"

struct AmplitudeSettings {
    // Both systems are off by default, so the settings have to turn tracking on.
    bool trackOnIos = false;
    bool trackOnAndroid = false;
    bool trackSessionEvents = true;
    bool logging = true;
    std::string releaseKey;
    RECORD(AmplitudeSettings, trackOnIos, trackOnAndroid, trackSessionEvents, logging, releaseKey);

    const std::string& ApiKey() const { return releaseKey; }
};

class AmplitudeAnalyticsPlatform : public IAnalyticsPlatform {
public:
    // The client is taken from the application's platform here, so App() has to be usable by then.
    explicit AmplitudeAnalyticsPlatform(std::optional<AmplitudeSettings> settings);

    void Initialize() override;
    void SendEvent(const std::string& name, const AnalyticsData& data) override;
    // No value unsets the property.
    void SetProperty(const std::string& name, const AnalyticsValue& value) override;
    // Makes the handler pass it the ordinary events and the properties, but not the special
    // events.
    PlatformType Type() const override { return PlatformType::Standard; }

private:
    bool Accepts(const std::string& name) const;

    ProductAnalyticsClient& amp;
    // When empty, Initialize logs an error and isInitialized stays false, so later sends are
    // dropped.
    std::optional<AmplitudeSettings> settings;
    bool isInitialized = false;
    bool startTracking = false;
};
