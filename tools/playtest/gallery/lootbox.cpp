// The lootbox opening: the closed chest, a card of each rarity coming out, the overview with and without the video
// offer, and offline.
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_card_ui.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// Beside the chest and the card, where a tap reaches the background on any screen.
Vector2 Background() {
    const Rect screen = OnScreen::Bounds();
    return {screen.min.x + 0.1f * screen.Width(), screen.min.y + 0.5f * screen.Height()};
}

// Takes the first card of each rarity as it lands, and the turn of the first of them.
void TapUntilOverview(Driver& driver, Album& album, bool pictures) {
    LootboxOpeningUI& page = *GameController::Current()->uiController->uiPages->lootboxes;
    const LootboxCardUI& card = page.GetNode().FindDescendant("LootboxCard")->Require<LootboxCardUI>();
    std::set<Card::Rarity> taken;
    for (int tap = 0; tap < 80 && !page.IsOverviewActive(); ++tap) {
        if (pictures && tap == 0) {
            driver.Wait(0.6f);
            album.Take("turning");
        }
        driver.Wait(pictures ? 2.2f : 0.8f);
        const Card::Rarity rarity =
            card.front->CardData() ? Card::GetRarity(card.front->CardData()->ID) : Card::Rarity::None;
        if (pictures && !page.IsOverviewActive() && taken.insert(rarity).second) album.Take("card-" + EnumName(rarity));
        driver.Tap(Background());
    }
    driver.Wait(1.5f);
}

void ShowLootbox(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    // The video's extra cards are offered only past the shop's unlock.
    CompleteShopLessons(*game.tutorial);
    game.cards->collection->AddCard(CardID::C_Knight, 3);
    game.lootboxes->AddLootboxID(LootboxID::W2_Complete, false);
    game.lootboxes->AddLootboxID(LootboxID::Small_Box, false);
    driver.Wait(1.5f);
    album.Take("chest");
    driver.Tap(Background());
    driver.Wait(0.9f);
    album.Take("opening");
    TapUntilOverview(driver, album, true);
    album.Take("overview");
    driver.Tap("Claim");
    driver.Wait(2);

    driver.SetOnline(false);
    driver.Tap(Background());
    TapUntilOverview(driver, album, false);
    album.Take("offline");
}

const Registered<GalleryPage> lootboxPage({.name = "lootbox", .show = ShowLootbox, .startsGame = true});

} // namespace

namespace {

// In the menu, where the shop opens these pages, with no run's page beneath.
void ShowLootboxInfo(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    game.GameMode().SetRunState(RunState::Menu);
    UIPageController& pages = *game.uiController->uiPages;
    const auto take = [&](std::string_view caption, const std::function<void()>& open) {
        open();
        driver.Wait(1);
        album.Take(caption);
        driver.Tap("Window/Close");
        driver.Wait(1);
    };

    const ShopSettings& shop = game.shop->Settings();
    const ShopLootboxItem* small = shop.GetBoxOfType(ShopLootboxType::BasicBox);
    take("buy", [&] { pages.OpenLootboxInfo(*small, false, [] {}); });
    take("reward", [&] { pages.OpenLootboxInfo(LootboxID::W3_Complete, false); });
    take("world", [&] { pages.OpenLootboxInfo(LootboxID::Future_Box, false); });
    take("video", [&] { pages.OpenLootboxInfo(LootboxID::RV_Box, false); });
    take("gift", [&] { pages.OpenLootboxInfo(LootboxID::Gift_Box, false); });
    game.shop->BuyGiftbox();
    driver.Wait(1.5f);
    take("gift-later", [&] { pages.OpenLootboxInfo(LootboxID::Gift_Box, false); });
    driver.SetOnline(false);
    driver.Wait(6);
    take("video-offline", [&] { pages.OpenLootboxInfo(LootboxID::RV_Box, false); });
}

const Registered<GalleryPage> lootboxInfoPage({.name = "lootbox-info", .show = ShowLootboxInfo, .startsGame = true});

} // namespace
