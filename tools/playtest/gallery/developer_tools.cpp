/*
 * Enables the developer tools, starts the game, opens the tools with F1 and taps through their
 * controls, for one picture of the options and one of the save slots.
 */
#include "game/developer/developer_tools.h"

#include "driver/on_screen.h"
#include "gallery/gallery.h"

namespace {

void ShowDeveloperTools(Driver& driver, Album& album) {
    driver.AllowError("[SaveSlots]");
    EnableDeveloperTools();
    // The tools are enabled before the game starts, which is why the registration leaves
    // startsGame off and the start happens here.
    StartGame();
    driver.WaitForGame();
    driver.Device().Input().Push(RawKeyEvent{Key::F1});
    for (const char* control : {"Pin", "Save slots", "New save", "Hand cursor"}) {
        driver.Wait(1);
        driver.Tap(control);
    }
    driver.Step(2);
    driver.Tap(OnScreen::Bounds().max * 0.75f);
    driver.Step(4);
    album.Take("options");
    driver.Tap("Save slots");
    driver.Wait(1);
    album.Take("save-slots");
}

const Registered<GalleryPage> developerToolsPage({.name = "developer-tools", .show = ShowDeveloperTools});

} // namespace
