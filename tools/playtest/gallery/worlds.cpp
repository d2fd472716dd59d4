// The world and stage tabs at several points of the campaign, with the overlay of a run.
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "ui/kit/kit.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

void ShowWorlds(Driver& driver, Album& album) {
    driver.WaitForGame();
    CampaignGameMode& campaign = *GameController::Current()->progression->campaignGameMode;
    // The fields are cleared and the progress is set before a tab is opened, so that the pictures
    // do not depend on where the campaign stood.
    campaign.CleanAllFields();
    campaign.ReturnToMainMenu(BattleEndType::Invalid);
    // Counted from 0, as the visuals are: world 0 is completed, 1 is current and 2 is locked.
    // Likewise stage 0 is completed, 2 is current and 3 is locked. Changing these numbers means
    // changing the indices below.
    campaign.SetUnlockedWorld(1);
    campaign.SetUnlockedStage(2);
    GameController::Current()->progression->SetRunState(RunState::Menu);
    UI_WorldSelect& worlds = GameController::Current()->uiController->WorldSelect();
    UI_StageSelect& stages = GameController::Current()->uiController->StageSelect();

    worlds.OnMenuStateChanged(MenuState::Worlds);
    driver.Wait(1.5f);
    album.Take("current");
    // The wait after each new target gives the scrolling time to settle before the picture or the
    // tap that follows.
    worlds.uiSnappingScrollRect->SetTarget(worlds.Visuals()[2].Get(), true);
    driver.Wait(1.5f);
    album.Take("locked");
    driver.Tap(worlds.Visuals()[2]->lockedButton->GetNode());
    driver.Wait(0.4f);
    album.Take("locked-info");
    worlds.uiSnappingScrollRect->SetTarget(worlds.Visuals()[0].Get(), true);
    driver.Wait(1.5f);
    album.Take("completed");
    // Goes back to the current world before the tab changes, so that the stages are not opened
    // with the completed world still in the middle.
    worlds.uiSnappingScrollRect->SetTarget(worlds.Visuals()[1].Get(), true);
    driver.Wait(1);

    // The stages are opened through the menu's buttons, while the worlds above were told of the
    // new state directly.
    GameController::Current()->uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    driver.Wait(1.5f);
    album.Take("stage-current");
    stages.uiSnappingScrollRect->SetTarget(stages.Visuals()[3].Get(), true);
    driver.Wait(1.5f);
    album.Take("stage-locked");
    driver.Tap(stages.Visuals()[3]->lockedButton->GetNode());
    driver.Wait(0.4f);
    album.Take("stage-locked-info");
    stages.uiSnappingScrollRect->SetTarget(stages.Visuals()[0].Get(), true);
    driver.Wait(1.5f);
    album.Take("stage-completed");
}

const Registered<GalleryPage> worldsPage({.name = "worlds", .show = ShowWorlds, .startsGame = true});

} // namespace
