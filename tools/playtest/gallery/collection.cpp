// The collection tab, a hero's detail page, and the count-up after an upgrade.
#include "screens/collection/collection.h"

#include "driver/on_screen.h"
#include "gallery/gallery.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection_detail.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

// Walks one collection through four situations: a hero ready to upgrade, the upgrade itself, a
// hero with no coins to spend, and a locked one. Each detail page is closed before the next hero
// is tapped.
void ShowCollection(Driver& driver, Album& album) {
    driver.WaitForGame();
    UIController& ui = *GameController::Current()->uiController;
    ui.GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    // A few heroes of each rarity, one of them ready to upgrade.
    int granted = 0;
    for (const UnitAsset* unit : ui.CardDatabase().GetAllUnitAssets()) {
        // Takes at most six units, passing over those with a worldToBeat above 1.
        if (unit->worldToBeat > 1 || granted >= 6) continue;
        // The first unit gets 40 cards, enough for the upgrade below; the others get 2, 3, 4, 5
        // and 6.
        ui.CardCollection().AddCard(unit->cardID, granted == 0 ? 40 : 1 + granted);
        ui.CardCollection().SetUnlockSeen(unit->cardID);
        ++granted;
    }
    // Pays for the upgrade; what is left is spent again before the "rewards" picture.
    ui.MediumCurrency().Gain(5000, "Gallery");
    driver.Tap("Collection");
    driver.Wait(1);
    album.Take("list");

    // A cast to a reference throws if the tab is of another type, so the page fails here and not
    // at a later tap.
    auto& tab = dynamic_cast<UI_Collection&>(*ui.mainMenu->collectMenu);
    driver.Tap(tab.Items().front()->SelectButton()->GetNode());
    driver.Wait(1);
    album.Take("owned");

    driver.Tap("UpgradeButton");
    driver.Wait(1.2f);
    album.Take("upgrade");
    // The count-up has a page of its own over the detail page. It may be requested but not yet
    // visible, so both must be over before the detail page is closed.
    driver.WaitUntil([&] { return !ui.uiPages->characterStats->IsRequestedOrVisible(); }, "the count-up to end", 10);
    driver.Wait(0.5f);
    ui.uiPages->collectionDetail->ForceClose();
    driver.Wait(1);

    // Short of coins, with a star reward waiting and a skin on offer.
    CollectionItem& second = *tab.Items()[1];
    // Spending exactly the current amount leaves zero, whatever the upgrade cost.
    ui.MediumCurrency().Spend(ui.MediumCurrency().Current(), "Gallery");
    ui.Cards().GetUnitCard(second.ID(), false)->SetStarVariantSeen(2);
    driver.Tap(second.SelectButton()->GetNode());
    driver.Wait(2.5f);
    // Which hero comes second depends on the list, and the arrow may not be there to tap.
    if (OnScreen::CanTap("SkinRight")) driver.Tap("SkinRight");
    driver.Wait(1);
    album.Take("rewards");
    ui.uiPages->collectionDetail->ForceClose();
    driver.Wait(1);

    // The last item can lie outside the visible part of the list, so it is brought into view
    // before the tap. The picture counts on that item being a locked hero.
    tab.TeleportToCard(tab.Items().back()->ID());
    driver.Wait(0.5f);
    driver.Tap(tab.Items().back()->SelectButton()->GetNode());
    driver.Wait(1);
    album.Take("locked");
}

const Registered<GalleryPage> collectionPage({.name = "collection", .show = ShowCollection, .startsGame = true});

} // namespace
