// The platform of the shipped game on a Linux desktop.
#pragma once

#include "platform/app_identity.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/desktop_pictures.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/local_notifications.h"
#include "platform/desktop/local_remote_config.h"
#include "platform/desktop/local_store.h"
#include "platform/desktop/preferences_file.h"
#include "platform/desktop/report_file.h"
#include "platform/desktop/sample_videos.h"
#include "platform/platform.h"

class DesktopPlatform : public Platform {
public:
    // Throws std::runtime_error, with one line for the player, when the game cannot run. The save is then untouched.
    DesktopPlatform(const std::filesystem::path& dataFolder, std::optional<PixelSize> windowSize);
    // The background writes finish while the folder is still locked.
    ~DesktopPlatform() override { writer.WaitForAll(); }

    void Poll() override;

    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    const std::filesystem::path& AssetsFolder() const override { return assetsFolder; }
    const AppIdentity& Identity() const override { return identity; }

    PreferenceStore& Preferences() override { return preferences; }
    DeviceClock& Clock() override { return clock; }
    DesktopWindow& Screen() override { return window; }
    InputSource& Input() override { return input; }
    NetworkMonitor& Network() override { return network; }
    LinkOpener& Links() override { return links; }
    PictureDownloader& Pictures() override { return pictures; }

    RemoteConfigService& RemoteConfig() override { return remoteConfig; }
    EventAnalyticsClient& EventAnalytics() override { return eventAnalytics; }
    ProductAnalyticsClient& ProductAnalytics() override { return productAnalytics; }
    AttributionClient& Attribution() override { return attribution; }
    CrashReporter& Crashes() override { return crashes; }

    VideoMediator& Videos() override { return videos; }
    StoreFront& Store() override { return store; }
    NotificationCentre& Notifications() override { return notifications; }
    OverlayQueue& Overlays() override { return overlays; }

private:
    // All that can refuse to start comes before anything that reads or writes the data folder.
    AppIdentity identity;
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    DataFolderLock lock{dataFolder};
    DesktopWindow window;
    // From the window's start SIGINT and SIGTERM are quits, and so is SIGHUP from here, before the save is read.
    DesktopInput input{window};

    PreferencesFile preferences{dataFolder, writer};
    DesktopClock clock{dataFolder};
    DesktopNetwork network;
    DesktopLinks links{answers};
    DesktopPictures pictures{answers};

    LocalRemoteConfig remoteConfig{dataFolder, clock, answers};
    ReportFile eventLog{dataFolder / "analytics_events.jsonl", clock};
    ReportFile productLog{dataFolder / "analytics_product.jsonl", clock};
    ReportFile attributionLog{dataFolder / "analytics_attribution.jsonl", clock};
    ReportFile crashLog{dataFolder / "crash_reports.jsonl", clock};
    LocalEventAnalytics eventAnalytics{eventLog};
    LocalProductAnalytics productAnalytics{productLog};
    LocalAttribution attribution{attributionLog, answers};
    LocalCrashReporter crashes{crashLog};

    OverlayQueue overlays;
    SampleVideos videos{overlays};
    LocalStore store{dataFolder, overlays};
    LocalNotifications notifications{dataFolder, clock, writer};
};
