// The adapter of the event analytics, which takes every value as a text and is strict about names.
#pragma once

#include "services/analytics/analytics_platform.h"

class FirebaseAnalyticsPlatform : public IAnalyticsPlatform {
public:
    void Initialize() override;
    // An event with a bad name is logged and dropped.
    void SendEvent(const std::string& name, const AnalyticsData& data) override;
    // A property with a bad name is logged and set all the same.
    void SetProperty(const std::string& name, const AnalyticsValue& value) override;
    PlatformType Type() const override { return PlatformType::Standard; }

private:
    bool initialized = false;
};
