// For tests and pictures that go on from a won stage: the heroes that it made droppable are revealed first.
#pragma once

#include "driver/driver.h"
#include "game/root/game_controller.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/shell/ui_controller.h"

// Once the results have closed, taps Continue on the new heroes, as a player does, when there are any.
inline void GoOnFromTheNewHeroes(Driver& driver) {
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    driver.WaitUntil([&] { return !pages.battleResults->IsRequestedOrVisible(); }, "the results to close");
    UIPage_NewCharacters& page = *pages.newCharacters;
    if (!page.IsRequestedOrVisible()) return;
    driver.TapWhenReady("Continue", 10);
    driver.WaitUntil([&] { return !page.IsRequestedOrVisible(); }, "the new heroes to close");
}
