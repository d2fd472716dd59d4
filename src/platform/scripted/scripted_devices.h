// A device whose every answer is set by a test, through public fields and a few verbs.
#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/device_clock.h"
#include "platform/device_screen.h"
#include "platform/file_writer.h"
#include "platform/input_source.h"
#include "platform/link_opener.h"
#include "platform/network_monitor.h"
#include "platform/picture_downloader.h"
#include "platform/preference_store.h"

// Preferences that are flushed to memory.
class ScriptedPreferences : public PreferenceStore {
public:
    bool failFlushes = false;
    // What CopyAside kept of the flushed preferences, as a file's copies would hold it. It keeps no file, so it
    // answers none, as such a store does.
    mutable std::vector<Table> copies;

    std::optional<std::filesystem::path> CopyAside(const Keys& keys = {}) const override;

protected:
    void Store(const Table&) override;
};

// Stands still until it is advanced. Kept in a file, it writes its trusted time there whenever a session ends and goes
// on from it when it is made again, as the desktop's clock does; else each new clock begins at the same moment. The
// file is written in the background, since a session ends at every pause and a frame must not wait for the disk.
class ScriptedClock : public DeviceClock {
public:
    ScriptedClock() = default;
    ScriptedClock(std::filesystem::path file, FileWriter& writer);

    int64_t UtcNow() const override { return utc + deviceError; }
    int64_t TrustedUtcNow() const override { return utc; }
    int64_t UtcOffset(int64_t) const override { return utcOffset; }
    int64_t SteadyTicks() const override { return steady; }
    void StartSession() override { inSession = true; }
    void EndSession() override;

    void Advance(double seconds);

    int64_t utc = unixEpoch + 1'741'003'200 * ticksPerSecond; // Monday 3 March 2025, 12:00
    int64_t utcOffset = 0;
    int64_t deviceError = 0; // how far the player has set the device's clock ahead
    bool inSession = false;

private:
    std::filesystem::path file; // none: the time is kept nowhere
    FileWriter* writer = nullptr;
    int64_t steady = 0;
};

class ScriptedScreen : public DeviceScreen {
public:
    PixelSize Size() const override { return size; }
    PixelRect SafeArea() const override { return {0, bottomInset, size.width, size.height - bottomInset - topInset}; }
    float DotsPerInch() const override { return dotsPerInch; }
    int RefreshRate() const override { return refreshRate; }
    void SetKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    bool IsPointerVisible() const override { return pointerVisible; }
    void SetPointerVisible(bool visible) override { pointerVisible = visible; }

    PixelSize size{1080, 1920};
    int topInset = 0;
    int bottomInset = 0;
    float dotsPerInch = 160;
    int refreshRate = 60;
    bool keptAwake = false;
    bool pointerVisible = true;
    std::vector<std::string> messages; // shown, and closed at once
};

class ScriptedInput : public InputSource {
public:
    std::vector<RawInputEvent> TakeEvents() override { return std::exchange(events, {}); }
    std::vector<LifecycleEvent> TakeLifecycleEvents() override { return std::exchange(lifecycleEvents, {}); }
    void SetTextInput(bool on) override { textInput = on; }

    void Push(RawInputEvent event) { events.push_back(std::move(event)); }
    void Push(LifecycleEvent event) { lifecycleEvents.push_back(event); }

    bool textInput = false;

private:
    std::vector<RawInputEvent> events;
    std::vector<LifecycleEvent> lifecycleEvents;
};

class ScriptedNetwork : public NetworkMonitor {
public:
    NetworkReachability Reachability() const override { return reachability; }

    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
};

// `opened` lists every web link asked for, whatever its outcome.
class ScriptedLinks : public LinkOpener {
public:
    enum class Outcome { Shown, NoOpener, NoBrowser };

    explicit ScriptedLinks(AnswerQueue& answers) : answers(answers) {}

    std::vector<std::string> opened;
    Outcome outcome = Outcome::Shown; // NoBrowser: the opener starts, and fails on a later frame

protected:
    bool Open(const std::string& target, Failure onFailed) override;

private:
    AnswerQueue& answers;
};

class ScriptedPictures : public PictureDownloader {
public:
    explicit ScriptedPictures(AnswerQueue& answers) : answers(answers) {}

    void Download(const std::string& address, Callback onAnswer) override;

    std::map<std::string, PictureAnswer> served; // any other address answers with an error
    std::vector<std::string> requested;

private:
    AnswerQueue& answers;
};
