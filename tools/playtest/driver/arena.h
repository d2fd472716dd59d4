// For tests and pictures of the arena: a player past the shop's lessons, with two stages behind them, on the arena's
// tab.
#pragma once

#include "driver/driver.h"
#include "driver/lessons.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/offers/offer_pack.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

// Two runs after the third stage opened, which is when the first event starts.
inline void PlayTwoRunsPastTheThirdStage(Driver& driver) {
    GameModeController& modes = GameController::Current()->GameMode();
    modes.SetRunState(RunState::Menu);
    modes.campaignGameMode->SetUnlockedStage(2);
    driver.Wait(0.1f);
    for (int run = 0; run < 2; ++run) {
        modes.HandleRunLost();
        driver.Wait(0.1f);
    }
}

// Once the game has started.
inline EventGameMode& EnterArena(Driver& driver) {
    driver.WaitForGame();
    CompleteShopLessons(*GameController::Current()->tutorial);
    driver.Restart();
    driver.WaitForGame();
    GameController& game = *GameController::Current();
    GameModeController& modes = game.GameMode();
    PlayTwoRunsPastTheThirdStage(driver);
    driver.Wait(1);
    // The runs make the first offer due, and it comes up in the menu first.
    const UIPage_OfferScreen& offer = *game.uiController->uiPages->offerScreen;
    if (offer.IsVisible()) {
        driver.Tap(offer.outsideButton->GetNode());
        driver.Wait(1);
    }
    driver.Tap("Events");
    driver.Wait(1.5f);
    return *modes.eventGameMode;
}
