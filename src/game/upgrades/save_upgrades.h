// Rewrites the records of an older version's save into today's layout, before any component has loaded its own.
#pragma once

#include <string>
#include <string_view>

class GameController;

namespace SaveUpgrades {

struct AppVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;

    // A part that is missing or no number is 0.
    static AppVersion FromVersionString(std::string_view text);
    static AppVersion FromCurrentVersion();

    std::string VersionString() const;
    int BundleCode() const { return Major * 10000 + Minor * 100 + Patch * 10 + Build; }
    bool IsOlderOrSameMajor(int major) const { return major >= Major; }

    // Whether this version is strictly older.
    bool CanUpgradeTo(int major, int minor, int patch) const;
};

// Takes the version that last saved. One that does not begin with a number leaves the save as it is.
void HandleOldSaveGameConversions(GameController& gameController, std::string_view previous);

} // namespace SaveUpgrades
