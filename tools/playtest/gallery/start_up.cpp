/*
 * Pictures the game's start, from the splash through consent and loading to the running game. The
 * stored consent is deleted and the configuration's fetches are held before StartGame, since both
 * affect the start itself.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"
#include "gallery/gallery.h"
#include "game/boot/consent.h"
#include "ui/boot/loading_screen.h"

namespace {

void ShowStartUp(Driver& driver, Album& album) {
    driver.Device().Preferences().DeleteKey(CheckForGDPR::SAVE_Gdpr);
    driver.Device().RemoteConfig().holdsFetches = true;
    StartGame();
    driver.Wait(0.3f);
    album.Take("splash");
    driver.Wait(1);
    album.Take("consent");
    driver.Tap("Agree");
    driver.Wait(0.6f);
    album.Take("consent-ticked");
    driver.Tap("Accept");
    driver.Wait(0.7f);
    album.Take("loading");
    App().Graph().Root().GetInChildren<UI_LoadingScreen>()->ShowFailure();
    driver.Step(2);
    album.Take("failure");
    driver.WaitForGame();
    album.Take("game");
}

// Has no startsGame, because the page starts the game itself once the device is prepared.
const Registered<GalleryPage> startUpPage({.name = "start-up", .show = ShowStartUp});

} // namespace
