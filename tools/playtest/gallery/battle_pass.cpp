// The battle pass: the milestones with a reward to claim and locked ones below, after a claim, the purchase page with
// its explanation, the celebration, the milestones with premium, and the season's end.
#include "economy/battle_pass/battle_pass_controller.h"
#include "gallery/gallery.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

void ShowBattlePass(Driver& driver, Album& album) {
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    UIPageController& pages = *game.uiController->uiPages;
    BattlePassController& pass = *game.battlePass;
    pass.UpdateAnimatedUnlockCount();
    pass.GainExperience(pass.Milestones()[0].requiredExperience + pass.Milestones()[1].requiredExperience +
                        pass.Milestones()[2].requiredExperience / 2);

    game.progression->SetRunState(RunState::Menu);
    game.uiController->MenuButtons().SetMenuState(MenuState::Stages);
    driver.Wait(1.5f);
    album.Take("top-bar");

    pages.battlePassMilestones->RequestPage(std::nullopt);
    driver.Wait(1.5f);
    album.Take("milestones");
    // The second pays coins; the first, a box, would open it.
    driver.Tap(pages.battlePassMilestones->Rows()[1]->freeReward->claimButton->GetNode());
    driver.Wait(1.5f);
    album.Take("claimed");

    driver.Tap("GetPremium");
    driver.Wait(1);
    album.Take("buy");
    driver.Tap("MoreInfo");
    driver.Wait(1);
    album.Take("buy-info");
    driver.Tap(pages.buyBattlePass->infoPopUp->closeButton->GetNode());
    driver.Wait(0.5f);
    driver.Tap(pages.buyBattlePass->closeButton->GetNode());
    driver.Wait(1);

    pass.HandlePremiumPurchase(false);
    driver.Wait(1.5f);
    album.Take("celebration");
    driver.Wait(5);
    album.Take("premium");
    driver.Tap(pages.battlePassMilestones->closeButton->GetNode());
    driver.Wait(1);

    pass.TryEndSeason(); // with rewards left, it asks for the page
    driver.Wait(1.5f);
    album.Take("end-of-season");
}

const Registered<GalleryPage> battlePassPage({.name = "battle-pass", .show = ShowBattlePass, .startsGame = true});

} // namespace
