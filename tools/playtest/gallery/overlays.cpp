// What the desktop shows in place of a phone's videos and store.
#include "app/overlays/overlays.h"

#include "gallery/gallery.h"

namespace {

// Pushes each overlay straight onto the device's queue with callbacks that do nothing, so the page
// needs no running game.
void ShowOverlays(Driver& driver, Album& album) {
    ShowPlatformOverlays();
    OverlayQueue& overlays = driver.Device().Overlays();
    overlays.Push(VideoOverlay{SampleVideos::length, [] {}, [] {}});
    driver.Wait(0.8f);
    album.Take("video");
    // Comes on top of the 0.8 seconds already waited, so the video's full length has passed before
    // the next picture.
    driver.Wait(SampleVideos::length);
    album.Take("video-watched");
    driver.Tap("CONTINUE");

    overlays.Push(
        PurchaseOverlay{"Pouch of Gems", "500 gems to spend on boxes, deals and revives.", "$4.99", [](bool) {}});
    driver.Wait(1);
    album.Take("purchase");
}

const Registered<GalleryPage> overlaysPage({.name = "overlays", .show = ShowOverlays});

} // namespace
