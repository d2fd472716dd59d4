#include "platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/desktop/folders.h"

namespace fs = std::filesystem;

namespace {

std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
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

fs::path FindAssets() {
    const fs::path folder = InstalledAssetsFolder();
    for (const char* kind : {"art", "audio", "data", "fonts", "text"}) {
        if (!fs::exists(fs::symlink_status(folder / kind))) {
            throw std::runtime_error(fmt::format("the game's assets are missing from {}", (folder / kind).string()));
        }
    }
    return folder;
}

} // namespace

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
