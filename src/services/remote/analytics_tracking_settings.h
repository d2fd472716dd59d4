// The remote record that says how many installs send analytics.
#pragma once

#include "services/remote/remote_config.h"

struct AnalyticsTrackingRemoteSettingsData {
    // Applies when the fetched record leaves the field out, so everyone is tracked.
    float trackingPercentage = 1; // from 0 to 1
    RECORD(AnalyticsTrackingRemoteSettingsData, trackingPercentage);

    static AnalyticsTrackingRemoteSettingsData Authored();
};

struct AnalyticsTrackingConfigData : IRemoteConfig {
    AnalyticsTrackingRemoteSettingsData remoteSettings;
    RECORD(AnalyticsTrackingConfigData, remoteSettings);

    std::string FieldName() const override { return "analytics_tracking_settings"; }
    // Both ends are allowed. A quarter of installs is 0.25; 25 would be rejected.
    bool SanityCheck() const override {
        return remoteSettings.trackingPercentage >= 0 && remoteSettings.trackingPercentage <= 1;
    }
};

using AnalyticsTrackingRemoteSettings = BaseRemoteConfig<AnalyticsTrackingConfigData>;

// Each call loads the data file again and never sees fetched values. It throws RecordError when
// the file's record fails the check above.
inline AnalyticsTrackingRemoteSettingsData AnalyticsTrackingRemoteSettingsData::Authored() {
    return AnalyticsTrackingRemoteSettings().data.remoteSettings;
}
