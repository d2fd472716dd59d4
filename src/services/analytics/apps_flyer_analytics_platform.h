// The adapter of the attribution service. It takes only special events, and each of them only once.
#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_platform.h"
#include "services/analytics/call_filter.h"

struct AppsFlyerSettings {
    static constexpr const char* CALLBACK_OBJECT_NAME = "AppsFlyerCallbacks";

    std::string key;
    std::string appleAppId;
    std::string googlePublicKey;
    int sessionInterval = 300; // seconds
    RECORD(AppsFlyerSettings, key, appleAppId, googlePublicKey, sessionInterval);
};

// Turns the service's notices into texts.
class AppsFlyerCallbacks : public Component {
public:
    void Receive(AttributionNotice notice, const std::string& text);

    Event<const std::string&> LogMessageReceived;
    Event<const std::string&> ErrorMessageReceived;

private:
    void OnCreated() override;
};

class AppsFlyerAnalyticsPlatform : public IAnalyticsPlatform {
public:
    // Registers the filter with the core's save.
    explicit AppsFlyerAnalyticsPlatform(AppsFlyerSettings settings);

    void Initialize() override;
    void SendEvent(const std::string& name, const AnalyticsData& data) override;
    // Throws: the service has no user properties.
    void SetProperty(const std::string& name, const AnalyticsValue& value) override;
    PlatformType Type() const override { return PlatformType::Special; }

private:
    // Null when the settings are complete.
    const char* MissingSetting() const;

    bool initialized = false;
    AppsFlyerSettings settings;
    CallFilter filter;
};
