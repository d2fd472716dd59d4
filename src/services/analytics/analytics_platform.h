// What the analytics service asks of the adapter of an outside service.
#pragma once

#include <memory>
#include <vector>

#include "platform/reporting.h"
#include "services/analytics/analytics_value.h"

// Standard platforms get the ordinary events and all properties, and special ones only the special events.
enum class PlatformType { Standard = 0, Special = 1 };

class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    // Until then, all that is sent is dropped.
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsData& data) = 0;
    virtual void SetProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual PlatformType Type() const = 0;

protected:
    // A desktop takes the settings for Android.
#if defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    static constexpr bool isIos = true;
#else
    static constexpr bool isIos = false;
#endif

    static ReportedTexts AsTexts(const AnalyticsData& data) {
        ReportedTexts texts;
        for (const auto& [key, value] : data) texts.emplace_back(key, value.ToString());
        return texts;
    }
};

using AnalyticsPlatforms = std::vector<std::unique_ptr<IAnalyticsPlatform>>;
