// The lessons of the team tab, the shop's gift and first chest, and the arena's name, roll, challenge and quests, as a
// new player meets them. Each is walked by taps from the save in which it begins.
#include "driver/campaign_runs.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "engine/text/input_field.h"
#include "gallery/gallery.h"
#include "game/cards/card_collection_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/input_username.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "tutorial/steps/setup_shop_steps.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {
namespace shop_arena_lessons {

using Setter = void (TutorialController::*)(TutorialState);

GameController& Game() {
    return *GameController::Current();
}
GameModeController& Modes() {
    return Game().GameMode();
}
UIPageController& Pages() {
    return *Game().uiController->uiPages;
}

void Hold(bool held) {
    App().Local<TutorialHold>().holdSteps = held;
}

// What may come up in the menu before a lesson: a question, a survey or an offer.
void ClearTheMenu(Driver& driver) {
    if (OnScreen::CanTap("Negative")) {
        driver.Tap("Negative");
        driver.Wait(1);
    }
    if (OnScreen::CanTap("Survey/Safe/Content/Window/Close")) {
        driver.Tap("Survey/Safe/Content/Window/Close");
        driver.Wait(1);
    }
    const UIPage_OfferScreen& offer = *Pages().offerScreen;
    if (offer.IsVisible()) {
        driver.Tap(offer.outsideButton->GetNode());
        driver.Wait(1);
    }
}

// A new launch in the menu, with every lesson done but `open`; the lessons stay held.
void LaunchAt(Driver& driver, std::vector<Setter> open, const std::function<void()>& prepare) {
    Hold(true);
    driver.WaitForGame();
    CompleteAllLessons(*Game().tutorial);
    for (const Setter set : open) (Game().tutorial.Get()->*set)(TutorialState::NotStarted);
    prepare();
    driver.Restart();
    Hold(true);
    driver.WaitForGame();
    Modes().SetRunState(RunState::Menu);
    driver.Wait(1);
    ClearTheMenu(driver);
}

void WaitForLesson(Driver& driver, std::string_view name) {
    driver.WaitUntil([&] { return Game().tutorial->CurrentActiveTutrorial() == name; }, std::string(name));
    driver.Wait(1);
}

void ShowTeamLesson(Driver& driver, Album& album) {
    LaunchAt(driver, {&TutorialController::SetFTUE_SetupTutorial},
             [] { Modes().CardCollection().AddCard(CardID::C_Fighter, 1); });
    Hold(false);
    WaitForLesson(driver, "FTUE_SetupTutorial");
    album.Take("team-tab");
    auto& step = dynamic_cast<FTUE_SetupTutorial&>(*Game().tutorial->CurrentTutorial());
    driver.Tap("Setup");
    driver.Wait(1);
    album.Take("team-explained");
    driver.Wait(step.settings.teamWaitTime);
    album.Take("team-explained-waiting");
    driver.Tap(Vector2(OnScreen::Bounds().Center().x, OnScreen::Bounds().Center().y));
    driver.Wait(1);
    album.Take("team-slot");
    driver.Tap(step.slotToUse->GetNode());
    driver.Wait(1);
    album.Take("team-hero");
    driver.Tap(step.cardToSelect->GetNode());
    driver.Wait(1);
}

void ShowShopLessons(Driver& driver, Album& album) {
    LaunchAt(driver, {&TutorialController::SetFTUE_ShopUnlock, &TutorialController::SetFTUE_ShopBuyChest}, [] {
        Modes().campaignGameMode->SetUnlockedWorld(1);
        Modes().CheatAddTotalLostRunsCompleted(5);
    });
    Hold(false);
    const UIPage_ShopUnlock& gift = *Pages().shopUnlock;
    driver.WaitUntil([&] { return gift.IsVisible(); }, "the shop's unlock page");
    driver.Wait(1);
    album.Take("shop-gift");
    driver.Tap(gift.claimButton->GetNode());
    WaitForLesson(driver, "FTUE_ShopBuyChest");
    album.Take("shop-tab");
    driver.Tap("Shop");
    driver.Wait(3);
    album.Take("shop-chest");
}

// Two runs after the third stage opened, the arena's first event begins; it runs once the arena has been opened.
void EnterTheArena(Driver& driver, std::vector<Setter> open) {
    LaunchAt(driver, std::move(open), [&] {
        Modes().SetRunState(RunState::Menu);
        Modes().campaignGameMode->SetUnlockedStage(2);
        driver.Wait(0.1f);
        for (int run = 0; run < 2; ++run) {
            Modes().HandleRunLost();
            driver.Wait(0.1f);
        }
    });
    driver.Wait(1);
    ClearTheMenu(driver);
    driver.Tap("Events");
    driver.Wait(1.5f);
}

Button& Finalize() {
    return *Game().uiController->hud->eventSetup->button->enabledButton;
}

// Three of a kind are picked by the page itself once they have merged, and their cards take no tap meanwhile; each
// pick is awaited before the next roll is looked for, so that a merging trio is never taken for the next roll.
void RollTheHeroes(Driver& driver) {
    const EventGameMode& arena = *Modes().eventGameMode;
    UIPage_CharacterSelection& page = *Pages().characterSelection;
    for (int pick = 0; pick < arena.Settings().rolls.characterRollCount; ++pick) {
        driver.WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the cards to stop");
        if (!page.FullDuplicatesRoll()) driver.Tap("Card 1");
        driver.WaitUntil([&] { return !page.CanClaimCharacter(); }, "the pick");
        driver.Wait(1);
    }
    driver.WaitUntil([] { return Modes().RunState() == RunState::Event_EditSetup; }, "the arena's setup");
}

void ShowArenaLessons(Driver& driver, Album& album) {
    EnterTheArena(driver, {&TutorialController::SetFTUE_MultiplayerEventLeaderboard,
                           &TutorialController::SetFTUE_MultiplayerEventRollHeroes,
                           &TutorialController::SetFTUE_MultiplayerEventChallengeRivals,
                           &TutorialController::SetFTUE_MultiplayerEventQuests});
    // Begun on another tab, a lesson of the arena points at the arena's tab first.
    driver.Tap("Collection");
    driver.Wait(1);
    Hold(false);
    WaitForLesson(driver, "FTUE_MultiplayerEventLeaderboard");
    album.Take("arena-tab");
    driver.Tap("Events");
    driver.Wait(1.5f);
    album.Take("arena-leaderboard");
    driver.Tap(Game().uiController->Events().leaderboardButton->GetNode());
    driver.Wait(1.5f);
    album.Take("arena-name");
    UI_InputUsername& entry = *Pages().leaderboard->username;
    driver.Tap(entry.inputField->GetNode());
    driver.Type("Brambleton");
    driver.Wait(1);
    driver.Tap(entry.continueButton->GetNode());
    WaitForLesson(driver, "FTUE_MultiplayerEventRollHeroes");
    album.Take("arena-roll");
    driver.Tap(Game().uiController->Events().rollButton->rollButton->GetNode());
    RollTheHeroes(driver);
    driver.Wait(3);
    album.Take("arena-setup");
    driver.Tap(Finalize().GetNode());
    // A trio's merge brings a hero of two stars, which may be met here for the first time; its celebration comes
    // back in the menu, before the next lesson.
    driver.WaitUntil(
        [] {
            return Pages().newMerge->IsVisible() ||
                   Game().tutorial->CurrentActiveTutrorial() == "FTUE_MultiplayerEventChallengeRivals";
        },
        "the challenge's lesson");
    GoOnFromANewMerge(driver);
    WaitForLesson(driver, "FTUE_MultiplayerEventChallengeRivals");
    album.Take("arena-challenge");
    driver.Tap(Game().uiController->Events().challenge->challengeButton->GetNode());
    driver.Wait(1.5f);
    album.Take("arena-rival");
    // The first battle is not this page's business; the quests' lesson follows it.
    Game().tutorial->SetFTUE_MultiplayerEventChallengeRivals(TutorialState::Completed);
    Pages().eventPickOpponent->Close();
    driver.Wait(1);
    driver.Restart();
    Hold(false);
    driver.WaitForGame();
    Modes().SetRunState(RunState::Menu);
    driver.Wait(1);
    ClearTheMenu(driver);
    if (Game().uiController->MenuButtons().MenuState() != MenuState::Events) {
        driver.Tap("Events");
        driver.Wait(1);
    }
    WaitForLesson(driver, "FTUE_MultiplayerEventQuests");
    album.Take("arena-quests");
}

void ShowLessons(Driver& driver, Album& album) {
    ShowTeamLesson(driver, album);
    ShowShopLessons(driver, album);
    ShowArenaLessons(driver, album);
}

} // namespace shop_arena_lessons

const Registered<GalleryPage> shopArenaLessonsPage({.name = "tutorial-shop-arena",
                                                    .show = shop_arena_lessons::ShowLessons,
                                                    .startsGame = true});

} // namespace
