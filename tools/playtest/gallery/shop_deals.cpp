// The shop's daily deals: the six cards with their prices, a taken free deal, deals the player cannot pay for, the
// reroll's countdown after a video, and the offline reroll.
#include "driver/lessons.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "gallery/gallery.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/deals/daily_deals.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"

namespace {

UIController& EnterDeals(Driver& driver) {
    GameController& game = EnterShopPastLessons(driver);
    game.uiController->Shop().SetScrollToSection(UI_Shop::Section::DailyDeals, true);
    driver.Wait(1);
    return *game.uiController;
}

void ShowDeals(Driver& driver, Album& album) {
    UIController& ui = EnterDeals(driver);
    album.Take("deals");

    UI_ShopDailyDeals& deals = *ui.Shop().dailyDeals;
    for (const Ref<UI_DailyDealEntry>& deal : deals.deals) {
        if (deal->State() == UI_DailyDealEntry::DealState::ForSale && deal->TotalPrice() == 0) {
            driver.Tap(deal->buyButton->GetNode());
            break;
        }
    }
    driver.Wait(1);
    album.Take("free-taken");

    GameController& game = *GameController::Current();
    auto& coins = game.currencies->MediumCurrency();
    auto& gems = game.currencies->HardCurrency();
    coins.Spend(coins.Current(), "gallery");
    gems.Spend(gems.Current(), "gallery");
    driver.Wait(0.5f);
    album.Take("cannot-afford");

    driver.SetOnline(false);
    driver.Wait(6); // the next check of the network
    album.Take("reroll-offline");
    driver.SetOnline(true);
    driver.Wait(6);
    driver.Tap(deals.rvButton->GetNode());
    driver.TapWhenReady("Close", 12); // the end of the video
    driver.Wait(2);                   // the new set, card after card
    album.Take("rerolled");
}

const Registered<GalleryPage> dealsPage({.name = "shop-deals", .show = ShowDeals, .startsGame = true});

} // namespace
