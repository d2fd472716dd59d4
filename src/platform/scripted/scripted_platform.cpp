/*
 * Sets up a platform for tests and imitates the end of a process on it. Preferences live in memory
 * unless a folder is given. `Relaunch` takes either kind back to what was flushed, and `Kill`
 * builds on that.
 */
#include "platform/scripted/scripted_platform.h"

#include "platform/desktop/preferences_file.h"

ScriptedPlatform::ScriptedPlatform() : temporaryFolder(std::in_place), dataFolder(temporaryFolder->Path()) {}

ScriptedPlatform::ScriptedPlatform(std::filesystem::path folder)
    : ScriptedPlatform(std::move(folder), Files::Replace) {}

ScriptedPlatform::ScriptedPlatform(std::filesystem::path folder, FileWriter::WriteFile write)
    : Platform(std::move(write)), dataFolder(std::move(folder)) {
    // The preferences and the clock are given paths in this folder, so it is made first.
    std::filesystem::create_directories(dataFolder);
    filePreferences = std::make_unique<PreferencesFile>(dataFolder, writer);
    clock = ScriptedClock(dataFolder / "scripted_clock.txt", writer);
}

void ScriptedPlatform::Poll() {
    Platform::Poll();
    videos.Poll();
    store.Poll();
    notifications.Poll();
}

void ScriptedPlatform::Relaunch() {
    answers.Clear();
    input = {};
    overlays = {};
    videos.Relaunch();
    store.Relaunch();
    notifications.Relaunch();
    memoryPreferences.SetAll(memoryPreferences.Flushed());
    if (filePreferences) filePreferences = std::make_unique<PreferencesFile>(dataFolder, writer);
}

AppIdentity ScriptedPlatform::TestDevice() {
    AppIdentity device = AppIdentity::OfThisBuild();
    device.systemRelease = "12";
    device.deviceModel = "Test device";
    device.locale = "en_US";
    return device;
}

void ScriptedPlatform::Kill(const std::function<void()>& destroyApplication) {
    // A copy, taken before the application's hooks can flush anything of their own.
    const PreferenceStore::Table flushed = Preferences().Flushed();
    destroyApplication();
    Preferences().SetAll(flushed);
    // Without this flush, `Relaunch` would take preferences in memory back to what the hooks had
    // flushed.
    Preferences().Flush();
    Relaunch();
}
