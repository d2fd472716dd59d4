// For tests and pictures that play campaign rounds to a chosen end: the same hero every round, and battles won or lost
// at once.
#pragma once

#include "battle/team/character_selection_controller.h"
#include "battle/world/world_controller.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/shell/ui_controller.h"

// A hero's first two stars are celebrated until a touch: waits until one counts, and touches the screen.
inline bool GoOnFromANewMerge(Driver& driver) {
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    if (!pages.newMerge->IsVisible()) return false;
    driver.Wait(1.5f);
    driver.Tap(OnScreen::Bounds().Center());
    driver.WaitUntil([&] { return !pages.newMerge->IsRequestedOrVisible(); }, "the celebration to close");
    return true;
}

// The same hero every time, so that they merge and the bench never fills: the round's pick page is offered a hand that
// holds a knight, and the knight's card is tapped.
inline void PickAKnight(Driver& driver) {
    GameController& game = *GameController::Current();
    UIPageController& pages = *game.uiController->uiPages;
    UIPage_CharacterSelection& page = *pages.characterSelection;
    const auto picking = [&] { return game.GameMode().RunState() == RunState::ChoosingPawn && page.IsVisible(); };
    driver.WaitUntil([&] { return picking() || pages.newMerge->IsVisible(); }, "a hero pick");
    GoOnFromANewMerge(driver);
    driver.WaitUntil(picking, "a hero pick");
    CharacterRollResult roll;
    for (const CardID id : {CardID::C_Knight, CardID::C_Rogue, CardID::C_Ranger}) {
        roll.options.push_back(game.GameMode().campaignGameMode->World().selection->GetMergeInfo(id));
    }
    pages.OpenCharacterSelection(roll);
    driver.WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the cards to stop");
    driver.Tap("Card 1");
}

// Picks a knight and fights one battle, which ends at the next pick, a page or the menu.
inline void FightARound(Driver& driver, bool win) {
    GameController& game = *GameController::Current();
    CampaignGameMode& campaign = *game.GameMode().campaignGameMode;
    PickAKnight(driver);
    driver.WaitUntil([&] { return game.GameMode().RunState() == RunState::PreparingForBattle; }, "the preparation");
    campaign.World().StartBattle();
    win ? campaign.World().WinBattle() : campaign.World().LoseBattle();
    const auto outcome = [&] {
        return game.uiController->uiPages->IsShowingPage() || game.GameMode().RunState() == RunState::ChoosingPawn;
    };
    driver.WaitUntil(outcome, "the outcome");
    if (GoOnFromANewMerge(driver)) driver.WaitUntil(outcome, "the outcome");
}
