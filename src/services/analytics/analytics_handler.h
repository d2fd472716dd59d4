// Hands events and properties to the platforms that they are meant for.
#pragma once

#include <typeinfo>

#include "services/analytics/analytics_platform.h"

inline constexpr std::string_view analyticsLogCategory = "AnalyticsCore";

struct AnalyticsSettings {
    bool logAnalyticsEvents = true;

    bool LogAnalyticsEvents() const { return SKIRMVALE_DEVELOPER_TOOLS && logAnalyticsEvents; }
};

class AnalyticsHandler {
public:
    AnalyticsHandler(const AnalyticsSettings& settings, AnalyticsPlatforms platforms)
        : settings(settings), platforms(std::move(platforms)) {}

    // A platform that fails is logged, and the rest still start.
    void InitializePlatforms();

    void SendEvent(const std::string& name, const AnalyticsData& data, PlatformType type);
    void SetProperty(const std::string& name, const AnalyticsValue& value, PlatformType type);

    // These throw std::logic_error unless exactly one platform is of class T.
    template <std::derived_from<IAnalyticsPlatform> T>
    void SendEventToPlatform(const std::string& name, const AnalyticsData& data) {
        Send(name, data, Single(typeid(T)));
    }

    template <std::derived_from<IAnalyticsPlatform> T>
    void SetPropertyToPlatform(const std::string& name, const AnalyticsValue& value) {
        Set(name, value, Single(typeid(T)));
    }

private:
    using Selection = std::vector<IAnalyticsPlatform*>;

    Selection OfType(PlatformType type) const;
    Selection Single(const std::type_info& platformClass) const;
    void Send(const std::string& name, const AnalyticsData& data, const Selection& selected);
    void Set(const std::string& name, const AnalyticsValue& value, const Selection& selected);
    void LogCall(std::string_view format, const std::string& name, const Selection& selected) const;

    AnalyticsSettings settings;
    AnalyticsPlatforms platforms;
};
