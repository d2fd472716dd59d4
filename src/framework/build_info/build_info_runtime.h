// When and from which commit the game was built. The build writes it among the assets.
#pragma once

#include <string>

#include "engine/records/record.h"

struct BuildInfoRuntime {
    std::string buildDate;
    std::string gitCommitHash;
    std::string currentBranch;
    bool isDataSet = false;

    RECORD(BuildInfoRuntime, buildDate, gitCommitHash, currentBranch, isDataSet);

    // None when the asset is missing; it is looked for again at the next call.
    static const BuildInfoRuntime* Instance();

    // That of `Instance`, or "N/A".
    static std::string BuildInfoString();

    // "A" for Android, "L" for Linux.
    static std::string GetOSString();

    // The release of the operating system.
    static std::string GetSDKLevel();

    // The system and its release, the device and the commit: "A14-Pixel 8-0123abcd".
    std::string GetBuildInfoString() const;
};
