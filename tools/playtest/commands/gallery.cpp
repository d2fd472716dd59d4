/*
 * Photographs the registered gallery pages whose names begin with a prefix, each at one or several
 * screen sizes. Run pairs pages with sizes, and Show launches the game for each pair and lets the
 * page fill an album. The albums all work with the same `pictures` count, which the closing line
 * reports.
 */
#include "gallery/gallery.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "playtest.h"

namespace {

// The tallest, the commonest and the widest screen that the game is laid out for.
const std::vector<PixelSize> deviceSizes = {{540, 1170}, {720, 1280}, {768, 1024}};

class GalleryCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("DIR", folder, "Where the pictures go")->required();
        commandLine.add_option("--only", prefix, "Only the pages whose names begin so")->type_name("NAME");
        commandLine.add_flag("--all-sizes", allSizes, "At 540x1170, 720x1280 and 768x1024");
    }

    std::string Run(Playtest& playtest) override {
        const std::vector<GalleryPage> pages = ChosenPages();
        const std::vector<PixelSize> sizes = allSizes ? deviceSizes : std::vector{playtest.options.size};
        for (const GalleryPage& page : pages) {
            // A page's own size wins, even over --all-sizes.
            const std::vector<PixelSize> pageSizes = page.fixedSize ? std::vector{*page.fixedSize} : sizes;
            for (const PixelSize size : pageSizes) {
                // The size joins the name only when a page is shown at several, so that each
                // showing has a folder name of its own. This is not the member `folder`, where the
                // pictures go.
                const std::string folder =
                    pageSizes.size() == 1 ? page.name : fmt::format("{}-{}x{}", page.name, size.width, size.height);
                Show(playtest.OptionsFor(folder), playtest, page, size);
            }
        }
        return fmt::format("pages={} pictures={} {}", pages.size(), pictures, playtest.Tally());
    }

private:
    std::vector<GalleryPage> ChosenPages() const {
        std::vector<GalleryPage> pages;
        std::vector<std::string> names;
        for (const auto& [name, page] : Registered<GalleryPage>::All()) {
            // An empty prefix matches every page. All names are gathered, matching or not, for the
            // message below.
            if (name.starts_with(prefix)) pages.push_back(page);
            names.push_back(name);
        }
        if (pages.empty()) {
            throw std::invalid_argument(
                fmt::format("no page begins \"{}\"; there are {}", prefix, fmt::join(names, ", ")));
        }
        return pages;
    }

    // The options are a copy, so changes made for one page do not reach the next.
    void Show(DriverOptions options, Playtest& playtest, const GalleryPage& page, PixelSize size) {
        options.size = size;
        options.graphics = true;
        if (!page.startsGame) options.start = nullptr;

        playtest.Attempt(page.name, options, [&](Driver& driver) {
            driver.Launch();
            Album album(driver, folder, page.name, pictures);
            page.show(driver, album);
        });
    }

    std::filesystem::path folder;
    std::string prefix;
    bool allSizes = false;
    int pictures = 0;
};

const Registered<CommandEntry> galleryCommand({"gallery", "Writes a picture of every screen",
                                               MakeCommand<GalleryCommand>});

} // namespace
