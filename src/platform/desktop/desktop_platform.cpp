/*
 * Starts the desktop platform, then passes Poll calls on to the services that need regular turns.
 * Starting gathers what describes the build and the device, and throws if a listed asset is
 * missing. Members not named in the constructor take their initializers from the header, in the
 * order declared there.
 */
#include "platform/desktop/desktop_platform.h"

#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/desktop/folders.h"

namespace fs = std::filesystem;

namespace {

std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    // Language "en" with country "US" gives "en_US"; without a country the result is "en".
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

AppIdentity DescribeDevice() {
    AppIdentity identity = AppIdentity::OfThisBuild();
    if (utsname system{}; uname(&system) == 0) {
        identity.systemRelease = system.release;
        identity.deviceModel = fmt::format("{} {}", system.sysname, system.machine);
    }
    identity.locale = PreferredLocale();
    return identity;
}

// Checked before anything runs: a game that starts with a part of its content would save a part of the player's.
fs::path FindAssets() {
    fs::path folder = InstalledAssetsFolder();
    const auto require = [](const fs::path& file) {
        // Because an error code is passed, a path that cannot be examined counts as missing
        // instead of throwing a filesystem error.
        if (std::error_code error; fs::exists(file, error)) return file;
        throw std::runtime_error(fmt::format("the game's assets are missing: there is no {}", file.string()));
    };
    std::ifstream contents(require(folder / "contents.txt"));
    for (std::string name; std::getline(contents, name);) require(folder / name);
    return folder;
}

} // namespace

// Made absolute, the data folder stays the same one even if the working directory changes later.
DesktopPlatform::DesktopPlatform(const fs::path& dataFolder, std::optional<PixelSize> windowSize)
    : identity(DescribeDevice()),
      assetsFolder(FindAssets()),
      dataFolder(fs::absolute(dataFolder)),
      window({.title = identity.productName, .size = windowSize}) {}

void DesktopPlatform::Poll() {
    links.Poll();
    pictures.Poll();
    Platform::Poll();
    videos.Poll();
    store.Poll();
    notifications.Poll();
}
