// bake_art SOURCE OUTPUT VERSION: bakes every SVG file below SOURCE into atlases and catalogue.xml in OUTPUT, and
// deletes the atlases there that are out of date. VERSION names this build of the baker in the cache.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "bake_cache.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes as they are, which the digest in the cache depends on.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << in.rdbuf()).str();
}

std::vector<AtlasJob> FindJobs(const fs::path& folder) {
    // Sorted, because directories are listed in no particular order, and the order of the sources
    // goes into the digest.
    std::set<fs::path> files;
    if (fs::exists(folder)) files.insert(fs::recursive_directory_iterator(folder), {});

    std::map<std::string, std::vector<SourceText>> atlases;
    for (const fs::path& file : files) {
        if (file.extension() != ".svg") continue;
        // The file ui/gem.svg below the folder gets the name "ui/gem".
        SourceText text{file.lexically_relative(folder).replace_extension().generic_string(), ReadText(file)};
        Blame(text.name + ".svg", [&] {
            const ArtSource source(text);
            const auto add = [&] {
                // Files with the same data-atlas share an atlas, palettes included. Without one,
                // each palette gets its own, such as "ui/gem" and "ui/gem@night", because
                // BakedName follows text.palette.
                atlases[source.Root().attribute("data-atlas").as_string(text.BakedName().c_str())].push_back(text);
            };
            add();
            for (const std::string& palette : source.Palettes()) {
                text.palette = palette;
                add();
            }
        });
    }

    std::vector<AtlasJob> jobs;
    for (auto& [name, sources] : atlases) jobs.push_back({name, std::move(sources)});
    return jobs;
}

// Reports every atlas that fails before giving up.
std::vector<fs::path> BakeAll(const std::vector<AtlasJob>& jobs, const BakeCache& cache) {
    std::vector<fs::path> baked(jobs.size());
    // Hands each job to one worker. A worker writes only to the slot of its own job, so the vector
    // needs no lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception that left the thread would end the program. Caught here, it leaves the
            // slot empty, which is how the failure is found below.
            try {
                baked[i] = cache.Get(jobs[i]);
            } catch (const std::exception& error) {
                fmt::print(stderr, "error: {}\n", error.what());
            }
        }
    };
    // The hardware count may be 0 when it is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Joins the threads; until then the results must not be read.
    workers.clear();
    if (std::ranges::any_of(baked, &fs::path::empty)) throw std::runtime_error("some art could not be baked");
    return baked;
}

void Install(const std::vector<fs::path>& atlases, const fs::path& output) {
    fs::create_directories(output);
    // Starts with everything in the output folder; what the loop does not claim is out of date.
    std::set<fs::path> stale(fs::directory_iterator(output), {});
    std::string catalogue = "<art>\n";
    for (const fs::path& atlas : atlases) {
        const fs::path target = output / atlas.filename();
        // An atlas already there is kept without comparing, since its name contains the digest.
        if (stale.erase(target) == 0) {
            // Copied under another name first, so that an interrupted copy never passes for a
            // finished atlas.
            fs::copy(atlas, output / "copying", fs::copy_options::overwrite_existing | fs::copy_options::recursive);
            fs::rename(output / "copying", target);
        }
        catalogue += ReadText(target / atlasIndexName);
    }
    for (const fs::path& path : stale) {
        // Spares whatever is not an atlas, such as the catalogue and the fallback cache.
        if (fs::exists(path / atlasIndexName)) fs::remove_all(path);
    }
    if (!(std::ofstream(output / "catalogue.xml") << catalogue << "</art>\n" << std::flush)) {
        throw std::runtime_error("cannot write the catalogue in " + output.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: bake_art SOURCE OUTPUT VERSION");
        const fs::path output = argv[2];
        const BakeCache cache(argv[3], output / ".cache");
        // BakeAll throws before Install begins, so a failed bake leaves the installed atlases and
        // catalogue as they were.
        Install(BakeAll(FindJobs(argv[1]), cache), output);
        cache.Prune();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
