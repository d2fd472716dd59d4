// The quest strip of the stage screen: quests under way, one done and waiting for its claim, and an empty place; and
// a full strip of three beside the gear and the side buttons with an offer's countdown.
#include "driver/lessons.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/offers/offer_pack.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"

namespace {

// The strip of the battle's top area, over the stage screen where the player meets it.
void ShowQuests(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& root = *GameController::Current();
    CampaignGameMode& campaign = *root.GameMode().campaignGameMode;
    campaign.CleanAllFields();
    campaign.ReturnToMainMenu(BattleEndType::Invalid);
    driver.Wait(1);
    root.uiController->MenuButtons().SetMenuState(MenuState::Stages);
    driver.Wait(1.5f);
    album.Take("under-way");

    campaign.Quests().CheatCompleteQuests();
    driver.Wait(1);
    album.Take("done");
    driver.Tap(root.uiController->hud->topUI->quests->questVisuals.at(0)->claimButton->GetNode());
    driver.Wait(1.5f);
    album.Take("claimed");
}

// Three quests done at once, as the battle pass's perk allows, under the menu's corner buttons and an offer badge.
void ShowFullStrip(Driver& driver, Album& album) {
    GameController& game = EnterMenuPastShopLessons(driver);
    game.GameMode().HandleRunLost(); // which starts the first offer
    UIPage_OfferScreen& offer = *game.uiController->uiPages->offerScreen;
    driver.WaitUntil([&] { return offer.IsRequestedOrVisible(); }, "the offer screen");
    driver.Wait(1);
    driver.Tap(offer.packVisuals->closeButton->GetNode());
    driver.Wait(1);

    CampaignQuestController& quests = game.GameMode().campaignGameMode->Quests().Campaign();
    std::vector<QuestState> three = quests.ActiveQuests();
    three.resize(3, three.front());
    three.back().questID = static_cast<QuestID>(static_cast<int>(three.front().questID) + 1);
    quests.OverrideActiveQuests(three);
    game.uiController->MenuButtons().SetMenuState(MenuState::Stages);
    driver.Wait(1.5f);
    album.Take("under-way");
    game.GameMode().campaignGameMode->Quests().CheatCompleteQuests();
    driver.Wait(1);
    album.Take("done");
}

const Registered<GalleryPage> fullStripPage({.name = "quests-three", .show = ShowFullStrip, .startsGame = true});
const Registered<GalleryPage> questsPage({.name = "quests", .show = ShowQuests, .startsGame = true});

} // namespace
