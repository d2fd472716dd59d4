// The main menu's bar and side buttons, the settings drawer and the waiting screen.
#include "engine/text/text.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"
#include "ui/shell/waiting_screen.h"

namespace {

// Puts the run state to the menu itself, whatever the game started in, and waits a second before
// the callers take pictures or tap.
UIController& EnterMenu(Driver& driver) {
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    game.GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    return *game.uiController;
}

void ShowMenu(Driver& driver, Album& album) {
    UIController& ui = EnterMenu(driver);
    album.Take("worlds");

    driver.Tap("Collection");
    driver.Wait(1);
    album.Take("collection");

    driver.Tap("Events");
    driver.Wait(0.5f);
    album.Take("locked");

    Node& from = ui.MenuButtons().worldsButton->GetNode();
    Node& to = ui.MenuButtons().shopButton->title->GetNode();
    // Both bursts leave the worlds button for the shop button's title in the same frame, and the
    // border effect starts with them, so one picture shows all three.
    ui.particles->Fire(RewardType::Currency_Medium, &from, to, 40);
    ui.particles->Fire(RewardType::Currency_Hard, &from, to, 40);
    ui.screenBorderEffect->PlayThreeOfAKindMergeAnimation();
    // Short, to catch the effects under way.
    driver.Wait(0.4f);
    album.Take("effects");
}

void ShowSettings(Driver& driver, Album& album) {
    EnterMenu(driver);
    driver.Tap("Gear");
    driver.Wait(1);
    album.Take("open");

    // Two switches are tapped before one picture, which shows both changed.
    driver.Tap("Music");
    driver.Tap("BatterySave");
    driver.Wait(1);
    album.Take("switched");
}

void ShowWaiting(Driver& driver, Album& album) {
    UIController& ui = EnterMenu(driver);
    // The 1.5 seconds of waiting fall between the two pictures: the first is taken after 1 second,
    // the second after 2, when the failure text has replaced the waiting one.
    ui.waitingScreen->Show("Contacting store...", 1.5f, "The store did not answer. Please try again later.", {});
    driver.Wait(1);
    album.Take("waiting");
    driver.Wait(1);
    album.Take("failed");
}

const Registered<GalleryPage> menuPage({.name = "menu", .show = ShowMenu, .startsGame = true});
const Registered<GalleryPage> settingsPage({.name = "settings", .show = ShowSettings, .startsGame = true});
const Registered<GalleryPage> waitingPage({.name = "waiting", .show = ShowWaiting, .startsGame = true});

} // namespace
