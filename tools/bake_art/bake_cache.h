// Finished atlases, kept in the user's cache folder under a digest of all that went into them, so that presets and
// checkouts share the work. Several bakers may use it at once, and it may be deleted between builds.
#pragma once

#include <filesystem>
#include <string>

#include "atlas.h"

class BakeCache {
public:
    // Uses `fallback` when the user has no cache folder that can be written to.
    BakeCache(std::string bakerVersion, const std::filesystem::path& fallback);

    // The folder that holds the atlas, baked now if need be. Its name changes whenever its content does.
    std::filesystem::path Get(const AtlasJob& job) const;

    // Deletes what no build has asked for in a month.
    void Prune() const;

private:
    std::string EntryName(const AtlasJob& job) const;

    std::string bakerVersion;
    std::filesystem::path folder;
};
