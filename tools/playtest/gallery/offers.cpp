// The current offer: its pop-up when it starts, its countdown in the side bar, the starter pack in the shop, and the
// pop-up's last chance once it has run out.
#include "driver/lessons.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

void ShowOffers(Driver& driver, Album& album) {
    GameController& game = EnterMenuPastShopLessons(driver);
    game.GameMode().HandleRunLost();
    UIPage_OfferScreen& page = *game.uiController->uiPages->offerScreen;
    driver.WaitUntil([&] { return page.IsRequestedOrVisible(); }, "the offer screen");
    driver.Wait(1);
    album.Take("pop-up");

    driver.Tap(page.packVisuals->closeButton->GetNode());
    driver.Wait(1);
    album.Take("side-bar");
    driver.Tap("Shop");
    driver.Wait(1.5f);
    album.Take("shop");

    game.uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    driver.Wait(1);
    driver.AdvanceClock(24 * 14);
    driver.WaitUntil([&] { return page.IsRequestedOrVisible(); }, "the last chance");
    driver.Wait(1);
    album.Take("last-chance");
}

const Registered<GalleryPage> offersPage({.name = "offers", .show = ShowOffers, .startsGame = true});

} // namespace
