/*
 * Shows the overlay that waits for an ad, pictures it, then forces a failure and pictures that;
 * the page calls StartGame itself, as its registration does not ask for it.
 */
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/wait_for_ad.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"

namespace {

void ShowVideoWait(Driver& driver, Album& album) {
    StartGame();
    driver.WaitForGame();
    WaitForAd& overlay = *GameController::Current()->gameAds->waitForAd;
    overlay.Show({});
    driver.Wait(1.2f);
    album.Take("waiting");
    overlay.ForcedFail(AdService::AD_STILL_LOADING);
    driver.Wait(0.5f);
    album.Take("failed");
}

const Registered<GalleryPage> videoWaitPage({.name = "video-wait", .show = ShowVideoWait});

} // namespace
