#include "gallery/gallery.h"

namespace {

void ShowFirstScreen(Driver& driver, Album& album) {
    driver.Wait(1);
    album.Take();
}

const Registered<GalleryPage> startUpPage({.name = "start-up", .show = ShowFirstScreen, .startsGame = true});

} // namespace
