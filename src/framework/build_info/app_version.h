// A version of the application, as the framework and the save upgrades compare them.
#pragma once

#include <string>
#include <string_view>

#include "engine/records/record.h"

namespace Tallowmere {

struct AppVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;

    RECORD(AppVersion, Major, Minor, Patch, Build);

    // Reads "1.4.2". A part that is missing or no number stays 0.
    static AppVersion FromVersionString(std::string_view version);
    static AppVersion FromCurrentVersion();

    // Unique only while `Minor` is below 100, and `Patch` and `Build` below 10.
    int BundleCode() const { return Major * 10000 + Minor * 100 + Patch * 10 + Build; }

    std::string VersionString() const;
    std::string ToString() const { return VersionString(); }

    bool IsOlderOrSameMajor(int major) const { return Major <= major; }

    // Whether this version is strictly the lower.
    bool CanUpgradeTo(int major, int minor, int patch) const;
};

} // namespace Tallowmere
