// The quest strip of the stage screen: quests under way, one done and waiting for its claim, and an empty place.
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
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

const Registered<GalleryPage> questsPage({.name = "quests", .show = ShowQuests, .startsGame = true});

} // namespace
