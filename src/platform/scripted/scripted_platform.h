// The platform of the tests and of playtest: no window, no network, and a clock that moves only when told to.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/app_identity.h"
#include "platform/desktop/folders.h"
#include "platform/platform.h"
#include "platform/scripted/scripted_devices.h"
#include "platform/scripted/scripted_live_services.h"
#include "platform/scripted/scripted_player_services.h"
#include "platform/scripted/temporary_folder.h"

class ScriptedPlatform : public Platform {
public:
    // Has a temporary data folder, and keeps the preferences in memory.
    ScriptedPlatform();
    // Keeps the preferences and the trusted time on disk in the given folder, as the desktop does, so that a later
    // platform on the folder goes on from the time of its save.
    explicit ScriptedPlatform(std::filesystem::path dataFolder);
    // Its files, the preferences and their copies among them, are written through `write`, which can fail some.
    ScriptedPlatform(std::filesystem::path dataFolder, FileWriter::WriteFile write);
    // The background writes finish while the folder is still there.
    ~ScriptedPlatform() override { writer.WaitForAll(); }

    // Forgets what the end of a process would: unflushed preferences, unread input and undelivered answers. Call it
    // between one Application and the next.
    void Relaunch();

    // The same after a kill. Taking the application apart runs hooks that a killed process would not, so what
    // `destroyApplication` saves is undone.
    void Kill(const std::function<void()>& destroyApplication);

    void Poll() override;

    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    const std::filesystem::path& AssetsFolder() const override { return assetsFolder; }
    const AppIdentity& Identity() const override { return identity; }

    PreferenceStore& Preferences() override { return filePreferences ? *filePreferences : memoryPreferences; }
    ScriptedClock& Clock() override { return clock; }
    ScriptedScreen& Screen() override { return screen; }
    ScriptedInput& Input() override { return input; }
    ScriptedNetwork& Network() override { return network; }
    ScriptedLinks& Links() override { return links; }
    ScriptedPictures& Pictures() override { return pictures; }

    ScriptedRemoteConfig& RemoteConfig() override { return remoteConfig; }
    EventAnalyticsClient& EventAnalytics() override { return eventAnalytics; }
    ProductAnalyticsClient& ProductAnalytics() override { return productAnalytics; }
    LocalAttribution& Attribution() override { return attribution; }
    LocalCrashReporter& Crashes() override { return crashes; }

    ScriptedVideos& Videos() override { return videos; }
    ScriptedStore& Store() override { return store; }
    ScriptedNotifications& Notifications() override { return notifications; }
    OverlayQueue& Overlays() override { return overlays; }

    // Applies to preferences kept in memory.
    void FailPreferenceFlushes(bool fail) { memoryPreferences.failFlushes = fail; }
    // What the preferences kept in memory kept in their copies.
    const std::vector<PreferenceStore::Table>& PreferenceCopies() const { return memoryPreferences.copies; }

    std::filesystem::path assetsFolder = InstalledAssetsFolder();
    AppIdentity identity = TestDevice();

    // What the three analytics services and the crash reporter were sent.
    ScriptedReportLog eventLog;
    ScriptedReportLog productLog;
    ScriptedReportLog attributionLog;
    ScriptedReportLog crashLog;

private:
    static AppIdentity TestDevice();

    std::optional<TemporaryFolder> temporaryFolder;
    std::filesystem::path dataFolder;
    ScriptedPreferences memoryPreferences;
    std::unique_ptr<PreferenceStore> filePreferences;
    ScriptedClock clock;
    ScriptedScreen screen;
    ScriptedInput input;
    ScriptedNetwork network;
    ScriptedLinks links{answers};
    ScriptedPictures pictures{answers};

    ScriptedRemoteConfig remoteConfig{answers};
    LocalEventAnalytics eventAnalytics{eventLog};
    LocalProductAnalytics productAnalytics{productLog};
    LocalAttribution attribution{attributionLog, answers};
    LocalCrashReporter crashes{crashLog};

    OverlayQueue overlays;
    ScriptedVideos videos{overlays};
    ScriptedStore store{dataFolder, overlays};
    ScriptedNotifications notifications{dataFolder, clock, writer};
};
