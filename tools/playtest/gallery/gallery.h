// The pages that `playtest gallery` takes pictures of. To add one, put a file like this beside this one:
//
//     void Show(Driver& driver, Album& album) {
//         BuildSomething();
//         driver.Wait(1);
//         album.Take();
//     }
//     const Registered<GalleryPage> somethingPage({.name = "something", .show = Show});
#pragma once

#include "driver/driver.h"
#include "registered.h"

// Writes the pictures of one page.
class Album {
public:
    Album(Driver& driver, std::filesystem::path folder, std::string page, int& pictureCount)
        : driver(driver), folder(std::move(folder)), page(std::move(page)), pictureCount(pictureCount) {}

    // Writes the screen as it is now to <page>-<caption>-<width>x<height>.png.
    void Take(std::string_view caption = {});

private:
    Driver& driver;
    std::filesystem::path folder;
    std::string page;
    int& pictureCount;
};

struct GalleryPage {
    std::string name;
    // Is given an application of its own, already launched.
    std::function<void(Driver&, Album&)> show;
    // Otherwise the scene starts empty.
    bool startsGame = false;
    // For a contact sheet, which is the same on every device.
    std::optional<PixelSize> fixedSize;
};
