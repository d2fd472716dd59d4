// The end of a run: the results of a victory and a defeat, the revive prompt and its shop, and a world's celebration.
#include "battle/team/character_selection_controller.h"
#include "battle/world/world_controller.h"
#include "driver/campaign_runs.h"
#include "driver/new_heroes.h"
#include "driver/on_screen.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "gallery/gallery.h"
#include "game/boot/internet_check.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_world_data.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/run/world_complete/world_complete_page.h"
#include "ui/shell/ui_controller.h"

namespace {

GameController& Game() {
    return *GameController::Current();
}

CampaignGameMode& Campaign() {
    return *GameController::Current()->GameMode().campaignGameMode;
}

UIPageController& Pages() {
    return *Game().uiController->uiPages;
}

// Picks a knight and fights, until the run reaches its results or a revive is offered.
void PlayToTheEnd(Driver& driver, bool win) {
    while (!Pages().battleResults->IsVisible() && !Pages().revivePrompt->IsVisible()) {
        FightARound(driver, win);
        driver.Wait(0.2f);
    }
}

// The last stage when none is given.
void StartStage(Driver& driver, int world, std::optional<int> chosen = {}) {
    Campaign().SetUnlockedWorld(std::max(Campaign().UnlockedWorldIndex(), world));
    Campaign().SetCurrentWorldIndex(world);
    const int stage = chosen.value_or(Campaign().CampaignData().StageCount() - 1);
    Campaign().SetUnlockedStage(stage);
    Campaign().StartWorldStage(stage);
    driver.Wait(0.5f);
}

// Long enough for the game to notice that the connection has come or gone.
float ConnectionNoticed() {
    return GameController::Current()->internetCheck->delayBetweenChecks + 0.1f;
}

// A tap on nothing in particular, at a fraction of the screen's height.
void TapScreen(Driver& driver, float height) {
    const Rect screen = OnScreen::Bounds();
    driver.Tap(Vector2(screen.Width() / 2, height * screen.Height()));
}

void ShowRunEnd(Driver& driver, Album& album) {
    driver.WaitForGame();
    // The boxes that these runs earn wait in their queue: their pages have pictures of their own.
    Game().lootboxes->DelayOpening(LootboxHolder::Scripted, true);
    Campaign().GameSettings().ads->minPlayTime = 0;

    PlayToTheEnd(driver, true);
    driver.Wait(3.2f);
    album.Take("1-victory-counting");
    driver.Wait(4);
    album.Take("2-victory-claim-or-double");
    driver.SetOnline(false);
    driver.Wait(ConnectionNoticed());
    album.Take("2-victory-offline");
    driver.SetOnline(true);
    driver.Wait(ConnectionNoticed());
    driver.Tap("Claim");
    driver.Wait(0.4f);
    album.Take("3-victory-claimed");
    // The first stage makes a hero droppable, who is revealed before the run ends.
    UIPage_NewCharacters& newHeroes = *Pages().newCharacters;
    driver.WaitUntil([&] { return newHeroes.IsVisible(); }, "the new heroes");
    driver.Wait(1.2f);
    album.Take("3-victory-new-hero-revealing");
    driver.WaitUntil([&] { return newHeroes.State() == NewCharacterPageState::RevealFinished; }, "the reveal");
    driver.Wait(0.5f);
    album.Take("3-victory-new-hero");
    driver.TapWhenReady("Continue");
    driver.WaitUntil([] { return Campaign().GameMode().IsInMenu(); }, "the menu");

    StartStage(driver, 0, 1);
    PlayToTheEnd(driver, false);
    driver.Wait(1.3f);
    album.Take("4-revive-short-of-gems");
    driver.Tap("Gems");
    driver.Wait(1);
    album.Take("5-revive-shop");
    driver.SetOnline(false);
    driver.Wait(ConnectionNoticed());
    album.Take("5-revive-shop-offline");
    driver.Tap("Close");
    driver.Wait(0.6f);
    Campaign().HardCurrency().Gain(100, "Gallery");
    driver.Wait(0.5f);
    album.Take("6-revive-offline-with-gems");
    driver.SetOnline(true);
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat", 10);
    driver.Wait(7);
    album.Take("7-defeat");
    TapScreen(driver, 0.94f);
    driver.Wait(1);

    StartStage(driver, 1);
    PlayToTheEnd(driver, true);
    driver.TapWhenReady("Claim");
    GoOnFromTheNewHeroes(driver);
    driver.WaitUntil([] { return Pages().worldComplete->IsVisible(); }, "the world's page");
    driver.Wait(1.5f);
    album.Take("8-world-boss");
    TapScreen(driver, 0.5f);
    driver.Wait(2.2f);
    album.Take("9-world-gift-boxes");
    TapScreen(driver, 0.5f);
    driver.Wait(1.2f);
    album.Take("10-world-chest");
    TapScreen(driver, 0.5f);
    driver.Wait(0.5f);
    album.Take("11-world-chest-claim");
}

const Registered<GalleryPage> runEndPage({.name = "run-end", .show = ShowRunEnd, .startsGame = true});

} // namespace
