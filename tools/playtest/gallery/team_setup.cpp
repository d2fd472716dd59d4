// The team tab: the team in use, the pick list of a slot, a legendary slot, a team card for sale,
// one just bought, and a locked slot of that one.
#include "ui/setup/team_setup.h"

#include "battle/team/team_setup_controller.h"
#include "driver/lessons.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "ui/cards/team_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/setup/setup_upgrade_option.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/snapping_scroll_rect.h"

namespace {

using enum CardID;

void ShowTeamSetup(Driver& driver, Album& album) {
    driver.WaitForGame();
    // The bar reads the tab's lesson when it starts.
    CompleteSetupLesson(*GameController::Current()->tutorial);
    driver.Restart();
    driver.WaitForGame();
    GameBehaviour& game = Node::Create("Gallery").Add<GameBehaviour>();
    game.Initialize(*GameController::Current());
    for (const CardID id : {C_Ninja, C_Rogue, R_Witch, R_Lancer, R_Farmer, E_Orc, L_Prince})
        game.CardCollection().AddCard(id, 1);
    game.GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    driver.Tap("Setup");
    driver.Wait(1.5f);
    album.Take("1-team-in-use");

    UI_TeamSetup& tab = game.UI().TeamSetup();
    UI_TeamCard& common = *tab.TeamCards()[0];
    driver.Tap(common.Options(Card::Rarity::Common)[1]->button->GetNode());
    driver.Wait(1.5f);
    album.Take("2-pick-list");

    driver.Tap(common.Options(Card::Rarity::Epic)[0]->button->GetNode());
    driver.Wait(1);
    album.Take("3-epic-slot");

    driver.Tap(common.Options(Card::Rarity::Legendary)[0]->button->GetNode());
    driver.Wait(1);
    album.Take("4-legendary-slot");

    game.HardCurrency().Clear();
    game.HardCurrency().Gain(100, "Gallery");
    tab.uiSnappingScrollRect->SetTarget(tab.TeamCards()[1].Get(), true);
    driver.Wait(1.5f);
    album.Take("5-for-sale-unaffordable");

    game.HardCurrency().Gain(1000, "Gallery");
    tab.uiSnappingScrollRect->SetTarget(tab.TeamCards()[2].Get(), true);
    driver.Wait(1.5f);
    album.Take("6-for-sale");

    driver.Tap("Purchase");
    driver.Wait(1.5f);
    album.Take("7-bought");

    // The new team has more epic places than epic heroes owned: the spare ones are locked.
    UI_TeamCard& epic = *tab.TeamCards()[2];
    driver.Tap(epic.Options(Card::Rarity::Epic).back()->button->GetNode());
    driver.Wait(1);
    album.Take("8-locked-slot");
}

const Registered<GalleryPage> teamSetupPage({.name = "team-setup", .show = ShowTeamSetup, .startsGame = true});

} // namespace
