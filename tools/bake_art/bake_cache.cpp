/*
 * Maps a job to a folder named after a digest of its input, and bakes only when that folder is
 * missing. Get renews the folder's time on each request, and Prune goes by that time.
 */
#include "bake_cache.h"

#include <algorithm>
#include <chrono>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

namespace fs = std::filesystem;

BakeCache::BakeCache(std::string bakerVersion, const fs::path& fallback)
    : bakerVersion(std::move(bakerVersion)), folder(fs::path(g_get_user_cache_dir()) / "skirmvale" / "art") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Catches both a folder that could not be made and one that is read-only.
    if (access(folder.c_str(), W_OK) != 0) fs::create_directories(folder = fallback);
}

fs::path BakeCache::Get(const AtlasJob& job) const {
    const std::string name = EntryName(job);
    const fs::path entry = folder / name;
    if (!fs::exists(entry)) {
        // The entry appears whole or not at all. When another baker wins the race, its copy is as good.
        const fs::path draft = folder / fmt::format("{}.{:x}.draft", name, g_random_int());
        fs::create_directories(draft);
        // The index gets the final name, not that of the draft. The draft lies in the same folder,
        // so that the rename stays within one file system.
        BakeAtlas(job, draft, name);
        std::error_code lostTheRace;
        fs::rename(draft, entry, lostTheRace);
        // Does nothing after a successful rename.
        fs::remove_all(draft);
    }
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    return entry;
}

void BakeCache::Prune() const {
    const auto limit = fs::file_time_type::clock::now() - std::chrono::months(1);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code gone;
        // Another baker may delete the entry first, and then the time returned means nothing.
        if (entry.last_write_time(gone) < limit && !gone) fs::remove_all(entry.path(), gone);
    }
}

std::string BakeCache::EntryName(const AtlasJob& job) const {
    std::string input = fmt::format("{} {} {}", bakerVersion, LIBRSVG_VERSION, cairo_version());
    for (const SourceText& text : job.sources) {
        // The size marks where each text ends, so different lists of files cannot run together
        // into the same input.
        input += fmt::format("\n{} {}\n{}", text.BakedName(), text.svg.size(), text.svg);
    }
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, input.data(), std::ssize(input)), g_free);
    std::string label = job.name;
    // A slash would create a subfolder: "ui/icons" becomes "ui-icons".
    std::ranges::replace(label, '/', '-');
    return fmt::format("{}.{:.16}", label, digest.get());
}
