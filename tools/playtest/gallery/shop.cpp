// The shop tab: its chests, coin and gem packs, the free chests' countdowns, the offline video chest, the claim of a
// bought pack and the gift of the shop's unlock.
#include "driver/lessons.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// The shop's lessons have to be passed first, which the helper does on the way in; the pages here
// only need the interface that it leads to.
UIController& EnterShop(Driver& driver) {
    return *EnterShopPastLessons(driver).uiController;
}

void ShowShop(Driver& driver, Album& album) {
    UIController& ui = EnterShop(driver);
    ui.Shop().SetScrollToSection(UI_Shop::Section::Lootboxes, true);
    driver.Wait(1);
    album.Take("chests");

    // The free chest is taken first, since its countdown is what the next picture shows.
    driver.Tap(ui.Shop().lootboxes->GiftLootbox->buyButton->GetNode());
    driver.Wait(1);
    driver.TapWhenReady("Negative"); // the question about reminders
    driver.SetOnline(false);
    // Leaves time for the game's next check of the network; a picture taken sooner could still
    // show the shop online. The wait after going online again serves the same end.
    driver.Wait(6);
    album.Take("countdown-offline");
    ui.Shop().SetScrollToSection(UI_Shop::Section::HardCurrency, true);
    driver.Wait(1);
    album.Take("gems-offline");
    driver.SetOnline(true);
    driver.Wait(6);
    album.Take("gems");

    ui.Shop().SetScrollToSection(UI_Shop::Section::MediumCurrency, true);
    driver.Wait(1);
    album.Take("coins");

    // The coins' section was scrolled to in between, so the gem packs have to be brought back
    // before one can be tapped.
    ui.Shop().SetScrollToSection(UI_Shop::Section::HardCurrency, true);
    driver.Wait(1);

    // Set before the tap, so that the store already has its answer when the purchase asks.
    driver.Device().Store().decision = Decision::Accept;
    // The second gem pack; at() throws if the shop has fewer than two.
    driver.Tap(ui.Shop().hardCurrency->claimablePrefabs.at(1)->buyButton->GetNode());
    driver.WaitUntil([&] { return ui.uiPages->iapClaimPopup->IsRequestedOrVisible(); }, "the claim pop-up");
    driver.Wait(1);
    album.Take("claim");

    // The first claim is finished before the pass is bought, as both use the same pop-up.
    driver.Tap(ui.uiPages->iapClaimPopup->buttonClaim->GetNode());
    driver.Wait(1);
    // Bought directly by its product and not through a button of the shop.
    ui.Shop().IAP().PurchaseProduct("battle_pass", IAPPlacement::BATTLEPASS);
    // Waits for a claim to be set, and not just for the pop-up to show as above.
    driver.WaitUntil([&] { return ui.uiPages->iapClaimPopup->Claiming() != nullptr; }, "the pass's claim");
    driver.Wait(1);
    album.Take("claim-pass");
}

void ShowUnlock(Driver& driver, Album& album) {
    UIController& ui = EnterShop(driver);
    // The page belongs to the unlock's lesson, which the way in has marked done.
    GameController::Current()->tutorial->SetFTUE_ShopUnlock(TutorialState::NotStarted);
    // The amount is set before the page opens.
    ui.uiPages->shopUnlock->hCAmount = 50;
    ui.uiPages->OpenShopUnlock();
    driver.Wait(1);
    album.Take("unlock");
}

const Registered<GalleryPage> shopPage({.name = "shop", .show = ShowShop, .startsGame = true});
const Registered<GalleryPage> shopUnlockPage({.name = "shop-unlock", .show = ShowUnlock, .startsGame = true});

} // namespace
