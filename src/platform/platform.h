// Everything that the device and the outside services give the game, behind one small interface each.
#pragma once

#include <filesystem>

#include "platform/answer_queue.h"
#include "platform/file_writer.h"

struct AppIdentity;
class AttributionClient;
class CrashReporter;
class DeviceClock;
class DeviceScreen;
class EventAnalyticsClient;
class InputSource;
class LinkOpener;
class NetworkMonitor;
class NotificationCentre;
class OverlayQueue;
class PictureDownloader;
class PreferenceStore;
class ProductAnalyticsClient;
class RemoteConfigService;
class StoreFront;
class VideoMediator;

class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // Hands over the answers of the outside services. The engine calls it at the start of each frame.
    virtual void Poll() { answers.Deliver(); }

    // Exists, is writable, and keeps its files between runs.
    virtual const std::filesystem::path& DataFolder() const = 0;
    // The read-only files that ship with the game.
    virtual const std::filesystem::path& AssetsFolder() const = 0;
    virtual const AppIdentity& Identity() const = 0;

    virtual PreferenceStore& Preferences() = 0;
    virtual DeviceClock& Clock() = 0;
    virtual DeviceScreen& Screen() = 0;
    virtual InputSource& Input() = 0;
    virtual NetworkMonitor& Network() = 0;
    virtual LinkOpener& Links() = 0;
    virtual PictureDownloader& Pictures() = 0;

    virtual RemoteConfigService& RemoteConfig() = 0;
    virtual EventAnalyticsClient& EventAnalytics() = 0;
    virtual ProductAnalyticsClient& ProductAnalytics() = 0;
    virtual AttributionClient& Attribution() = 0;
    virtual CrashReporter& Crashes() = 0;

    virtual VideoMediator& Videos() = 0;
    virtual StoreFront& Store() = 0;
    virtual NotificationCentre& Notifications() = 0;
    virtual OverlayQueue& Overlays() = 0;

    // For files that are written in the background. A platform waits for it before it lets go of its data folder.
    FileWriter& Writer() { return writer; }

protected:
    // Its files are written through `write`.
    explicit Platform(FileWriter::WriteFile write) : writer(std::move(write)) {}

    AnswerQueue answers;
    FileWriter writer; // before the services that use it, so that it outlasts them
};
