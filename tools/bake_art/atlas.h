// Bakes the files that share an atlas.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_source.h"

struct AtlasJob {
    std::string name;
    std::vector<SourceText> sources;
};

// The file in which an atlas describes itself: its <atlas> element of the catalogue.
inline constexpr const char* atlasIndexName = "atlas.xml";

// Writes the pages and the index into `folder`. The catalogue will find the pages below `catalogueFolder`.
void BakeAtlas(const AtlasJob& job, const std::filesystem::path& folder, const std::string& catalogueFolder);

// Puts `subject` in front of the message of whatever the call throws.
template <class Call>
auto Blame(const std::string& subject, Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        throw std::runtime_error(subject + ": " + error.what());
    }
}
