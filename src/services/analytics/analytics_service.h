// The one way to the analytics platforms. Nothing is sent until the game has found this install to be among the
// sampled ones, and has started tracking.
#pragma once

#include "engine/core/object.h"
#include "framework/core/service.h"
#include "services/analytics/analytics_handler.h"
#include "services/analytics/play_time_tracker.h"
#include "services/analytics/standard_events.h"
#include "services/analytics/standard_properties.h"

class AnalyticsService : public ITallowService, public Object {
public:
    // The standard properties are saved under this key, so a changed key would not find what
    // earlier saves hold.
    static constexpr const char* PROPERTIES_SAVE_KEY = "AnalyticsProperties";

    explicit AnalyticsService(AnalyticsPlatforms platforms, const AnalyticsSettings& settings = {})
        : handler(settings, std::move(platforms)) {}

    void Initialize() override;
    void Disable() override;
    bool IsInitialized() const override { return isInitialized; }

    // Ignored before Initialize and not remembered, so it has to be called after it.
    void StartTracking();
    void UpdatePlayTime(float deltaSeconds);

    ::StandardEvents& StandardEvents() { return standardEvents; }
    ::StandardProperties& StandardProperties() { return standardProperties; }

    void SendCustomEvent(const std::string& name, const AnalyticsData& data = {});
    void SendSpecialEvent(const std::string& name, const AnalyticsData& data = {});
    void SetProperty(const std::string& name, const AnalyticsValue& value);

    // The platform is looked up only while tracking, so a class with no single match throws only
    // then.
    template <class Platform>
    void SendCustomEventToPlatform(const std::string& name, const AnalyticsData& data = {}) {
        if (isTracking) handler.SendEventToPlatform<Platform>(name, data);
    }

    template <class Platform>
    void SetPropertyToPlatform(const std::string& name, const AnalyticsValue& value) {
        if (isTracking) handler.SetPropertyToPlatform<Platform>(name, value);
    }

    template <class Platform>
    void SetPropertyToSpecificPlatform(const std::string& name, const AnalyticsValue& value) {
        SetPropertyToPlatform<Platform>(name, value);
    }

private:
    AnalyticsHandler handler;
    ::StandardEvents standardEvents{*this};
    ::StandardProperties standardProperties{*this};
    // Given references to two members declared above it, which are therefore built first. The
    // references point into this object, so it must not be copied or moved by its members.
    PlayTimeTracker playTimeTracker{handler, standardProperties};
    bool isInitialized = false;
    // True only while isInitialized is true: StartTracking checks that flag, and Disable clears
    // both.
    bool isTracking = false;
};
