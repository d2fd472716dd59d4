/*
 * Opens the menu's tabs and the pages the controller holds, and checks that each comes up on top
 * and goes away again. The fixture finishes the lessons, unlocks the arena and restarts, so the
 * tests begin in a new run with little left to interrupt them. ShowAndClose carries most of the
 * page test: it opens a page, waits for it to lead the stack, closes it and empties the stack for
 * the next one. Both tests end by comparing what they showed with the menu's or the controller's
 * own list, so a newly added screen fails until it is covered here.
 */
#include <set>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/scene/node.h"
#include "framework/core/core.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/notifications/game_notification_settings.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/arena/select_avatar_page.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_detail.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "screens/offers/offer_pack.h"
#include "screens/prompts/announcement.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/game_survey.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/prompts/survey_page.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "services/surveys/survey_service.h"
#include "ui/cards/stats_card.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_hard_currency_shop.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/run/world_complete/world_complete_page.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_info_page.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

class PagesAndTabs : public testing::Test {
protected:
    PagesAndTabs() {
        driver.Launch();
        driver.WaitForGame();
        // Lessons and arena come before the restart, because the menu takes the lessons into
        // account as it is built. The Game() of the lines below the restart is a new one.
        CompleteAllLessons(*Game().tutorial);
        UnlockTheArena();
        // The menu reads the lessons as it starts.
        driver.Restart();
        driver.WaitForGame();
    }

    static GameController& Game() { return *GameController::Current(); }
    static UIController& Ui() { return *Game().uiController; }
    static UIPageController& Pages() { return *Ui().uiPages; }
    static UI_MainMenu& Menu() { return *Ui().mainMenu; }

    // Not part of the constructor, since the page test needs the run that the game starts in
    // before it goes to the menu.
    void EnterMenu() {
        Game().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    // The arena opens once a few runs have ended past its stage.
    void UnlockTheArena() {
        Game().GameMode().campaignGameMode->SetUnlockedStage(2);
        // A step here and after each lost run lets the game take in one change before the next
        // arrives.
        driver.Step();
        for (int run = 0; run < 2; ++run) {
            Game().GameMode().HandleRunLost();
            driver.Step();
        }
        // Without the arena its tab and pages could not open, so a failure here explains those
        // that would follow.
        ASSERT_TRUE(Game().GameMode().eventGameMode->IsModeUnlocked());
    }

    // Opens the page as the game does, and closes it as its own buttons do; the driver fails at any error logged on
    // the way. Whatever the closing brings up (the next step of a run, say) closes too.
    void ShowAndClose(UIPage& page, const std::function<void()>& open, const std::function<void()>& close = {}) {
        SCOPED_TRACE(page.GetNode().Name());
        // Noted by address, for the comparison with the controller's list at the end of the page
        // test.
        tested.insert(&page);
        open();
        // A stacked page is on show without counting as visible.
        const auto onTop = [&] {
            // Three conditions together: the page leads the stack, has been asked for or is
            // visible, and its node is switched on. A page that is requested but still waiting
            // behind another one does not pass.
            return Pages().infoStack.Get() == &page && page.IsRequestedOrVisible() && page.GetNode().IsActiveSelf();
        };
        driver.WaitUntil(onTop, page.GetNode().Name(), 5);
        driver.Wait(1);
        // Asked again after a second, because a page might come up and then close itself or be
        // covered by another.
        EXPECT_TRUE(onTop());

        // An empty std::function counts as false, so a call that gives no way of closing falls
        // back on the page's own Close().
        close ? close() : page.Close();
        // The request must be gone and the node switched off as well, so a page still fading out
        // does not count as closed.
        const auto closed = [&] { return !page.IsRequestedOrVisible() && !page.GetNode().IsActiveSelf(); };
        driver.WaitUntil(closed, "the page to close", 5);
        CloseEveryPage();
    }

    void CloseEveryPage() {
        // Closing one page can bring up the next, hence the loop with a wait in it. It stops after
        // five rounds, so a page that keeps coming back ends in a failed assertion and not in an
        // endless test.
        for (int page = 0; page < 5 && Pages().infoStack; ++page) {
            Pages().infoStack->Close();
            driver.Wait(1);
        }
        ASSERT_FALSE(Pages().infoStack);
        ASSERT_FALSE(Pages().IsVisible());
    }

    Driver driver;
    std::set<const UIPage*> tested;
};

TEST_F(PagesAndTabs, EachTabOpensFromTheBarAndMakesWayForTheNext) {
    EnterMenu();
    // A page lying over the menu could take the taps meant for the bar.
    CloseEveryPage();
    struct Tab {
        std::string_view button;
        MenuState state;
        const UI_MenuBase* screen;
    };
    // The order matters at the end: "Play" is tapped on the world tab, so its row has to follow
    // the one for Worlds.
    const Tab tabs[] = {
        {"Events", MenuState::Events, Menu().eventsMenu.Get()},
        {"Setup", MenuState::Setup, Menu().teamSetupMenu.Get()},
        {"Collection", MenuState::Collection, Menu().collectMenu.Get()},
        {"Shop", MenuState::Shop, Menu().shopMenu.Get()},
        {"Worlds", MenuState::Worlds, Menu().worldsMenu.Get()},
        {"Play", MenuState::Stages, Menu().stagesMenu.Get()}, // the world tab's way to its stages
    };
    std::set<const UI_MenuBase*> shown;
    for (const auto& [button, state, screen] : tabs) {
        SCOPED_TRACE(button);
        driver.Tap(button);
        driver.Wait(1);
        EXPECT_EQ(Menu().bottomUi->MenuState(), state);
        EXPECT_EQ(Menu().ActiveMenu(), screen);
        // Compares every screen of the menu with the expected one, so a former tab that stayed
        // visible fails as surely as a new one that never came.
        for (const Ref<UI_MenuBase>& other : Menu().menuScreens) EXPECT_EQ(other->IsVisible(), other.Get() == screen);
        shown.insert(screen);
    }
    EXPECT_EQ(Menu().menuScreens.size(), 6u);
    // Together with the count above, this shows that the table reaches each screen in the menu's
    // list. A seventh tab would need a row of its own.
    for (const Ref<UI_MenuBase>& screen : Menu().menuScreens) EXPECT_TRUE(shown.contains(screen.Get()));

    driver.Tap("Back");
    driver.Wait(1);
    EXPECT_EQ(Menu().bottomUi->MenuState(), MenuState::Worlds);
    EXPECT_TRUE(Menu().worldsMenu->IsVisible() && !Menu().stagesMenu->IsVisible());
}

TEST_F(PagesAndTabs, EveryPageShowsOnTopAndClosesAgain) {
    UIPageController& pages = Pages();
    const UnitAsset& knight = *Game().cards->database->GetUnit(CardID::C_Knight);

    // The pages of a run. The new game begins at a hero pick, which closes once a hero is taken.
    UIPage_CharacterSelection& pick = *pages.characterSelection;
    // The game opens this page by itself, so it does not go through ShowAndClose and is entered by
    // hand.
    tested.insert(&pick);
    // Being visible is not enough: a hero can be taken only once the page allows the claim.
    driver.WaitUntil([&] { return pick.IsVisible() && pick.CanClaimCharacter(); }, "the first hero pick");
    EXPECT_EQ(pages.infoStack.Get(), &pick);
    // Takes the hero on the first button through the page's own method. at() throws if there are
    // no buttons, where [] would be undefined.
    pick.ObtainCharacter(pick.buttons.at(0)->GetCardID(), 1);
    driver.WaitUntil([&] { return !pick.IsRequestedOrVisible() && !pick.GetNode().IsActiveSelf(); }, "the pick");
    CloseEveryPage();

    // This page and the five after it belong to a run, so they are opened before EnterMenu()
    // leaves it.
    ShowAndClose(*pages.newMerge, [&] { pages.OpenNewMerge(knight, 2); });
    ShowAndClose(*pages.benchFull, [&] { pages.OpenBenchFullPage({CardID::C_Knight, 1}); });
    ShowAndClose(*pages.traitInfo,
                 [&] { pages.OpenTraitInfo(Game().cards->database->GetUnit(CardID::R_Witch)->trait); });
    ShowAndClose(*pages.revivePrompt, [&] { pages.OpenRevivePrompt(); });
    ShowAndClose(*pages.reviveHardCurrencyShop, [&] { pages.OpenReviveHardCurrencyShop({}, {}); });
    ShowAndClose(*pages.battleResults, [&] { pages.OpenBattleResultsPage(true); });

    // The menu's.
    EnterMenu();
    CloseEveryPage();
    ShowAndClose(*pages.joinDiscord, [&] { pages.OpenJoinDiscord(); });
    ShowAndClose(*pages.askQuestion, [&] { pages.AskQuestion(GameNotificationSettings::Authored().permissionPrompt); });
    ShowAndClose(*pages.interaction, [&] {
        // The last list fills the placeholders, so the text with {0} and 50 reads "Here are 50
        // gems."
        pages.interaction->ShowModal({"A gift!", "Here are {0} gems.", Icons::gem, true, "Claim", "No thanks"}, {}, {},
                                     {50});
    });
    ShowAndClose(*pages.worldComplete, [&] {
        CampaignGameMode& campaign = *Game().GameMode().campaignGameMode;
        // Works on a copy and hands it back whole, so the two changed fields arrive together and
        // the others stay as they were.
        CampaignGameModeState state = campaign.State();
        state.completedWorld = 0; // as the first world's end leaves it
        state.unlockedWorldIndex = 1;
        campaign.SetState(state);
        pages.OpenWorldCompletePage();
    });
    // A box stays in its queue, and comes back, until its cards are claimed.
    const auto claimTheBox = [&] {
        LootboxOpeningUI& opening = *pages.lootboxes;
        // Taps until the overview is up and its revealing has ended, as either condition alone
        // would come too early for the claim. The limit of 60 taps at 0.8 seconds each stops a
        // stuck opening after 48 seconds.
        for (int tap = 0; tap < 60 && !(opening.IsOverviewActive() && !opening.IsRevealing()); ++tap) {
            driver.Tap(Vector2(270, 700));
            driver.Wait(0.8f);
        }
        driver.Wait(1.5f);
        driver.Tap("Claim");
    };
    ShowAndClose(
        *pages.lootboxes, [&] { Game().lootboxes->AddLootboxID(LootboxID::W1_Quest, false); }, claimTheBox);
    ShowAndClose(*pages.lootboxInfo, [&] { pages.OpenLootboxInfo(LootboxID::W1_Quest, false); });
    // The shop's lesson opens it, with a gift.
    ShowAndClose(
        *pages.shopUnlock,
        [&] {
            // The fixture completed this lesson, so it is set back for the page to have something
            // to teach. The closing step completes it again, which keeps it away from the pages
            // that follow.
            Game().tutorial->SetFTUE_ShopUnlock(TutorialState::NotStarted);
            pages.OpenShopUnlock();
        },
        [&] {
            driver.Tap("Claim");
            Game().tutorial->SetFTUE_ShopUnlock(TutorialState::Completed);
        });
    ShowAndClose(*pages.iapClaimPopup, [&] {
        // The store agrees without a sheet, and the purchase that follows is what brings up the
        // claim page.
        driver.Device().Store().decision = Decision::Accept;
        Game().iap->PurchaseProduct("battle_pass", IAPPlacement::BATTLEPASS);
    });
    // The first offer began, and showed, with the runs that opened the arena.
    ShowAndClose(*pages.offerScreen, [&] {
        const OfferHandle offer = Game().shop->OfferController().CurrentOffer();
        // A failure here leaves only this lambda. The wait for the page in ShowAndClose would then
        // fail too.
        ASSERT_TRUE(offer);
        pages.OpenOfferScreen(offer, false);
    });
    ShowAndClose(*pages.announcement, [&] { pages.OpenAnnouncement({.title = "News"}); });
    // Declared outside the lambda because the page is given its address and stays open after the
    // lambda has returned.
    const GameSurvey survey{.id = "pages",
                            .question = "Which mode do you play most?",
                            .textAnswers = std::vector<std::string>{"The campaign", "The arena"},
                            .characterAnswers = std::vector<GameSurvey::CharacterData>{}};
    ShowAndClose(*pages.survey, [&] {
        // The service gets the survey before the page is asked to show it.
        Core::GetService<SurveyService>()->AddSurvey(survey.ConvertToSurvey());
        pages.TryOpenSurvey(&survey);
    });
    ShowAndClose(*pages.rateUs, [&] { pages.ShowRateUs({}); });
    // It shows the heroes that the stage just finished makes droppable: here, those of a stage of the second world.
    ShowAndClose(
        *pages.newCharacters,
        [&] {
            const auto heroes = Game().cards->database->GetAllUnitAssets();
            // The projection compares each hero's worldToBeat with 2 and finds the first match, or
            // end() if there is none.
            const auto unlocked = std::ranges::find(heroes, 2, &UnitAsset::worldToBeat);
            ASSERT_NE(unlocked, heroes.end());
            CampaignGameMode& campaign = *Game().GameMode().campaignGameMode;
            campaign.SetCurrentWorldIndex(1);
            // The heroes' data count worlds and stages from one, the campaign from zero. World 2
            // is therefore index 1 above, and a hero waiting for stage 3 gives index 2 here.
            campaign.SetCurrentStageIndex((*unlocked)->worldStageToBeat - 1);
            pages.OpenNewCharactersPage();
        },
        [&] {
            pages.newCharacters->Close();
            // Puts the campaign back on its first world, so the pages after this one do not open
            // on the second.
            Game().GameMode().campaignGameMode->SetCurrentWorldIndex(0);
        });
    ShowAndClose(*pages.collectionDetail, [&] { pages.RequestCollectionDetail(knight); });
    ShowAndClose(*pages.characterStats, [&] { pages.OpenCharacterUpgradeSequence(CardID::C_Knight); });
    ShowAndClose(*pages.battlePassCelebration, [&] { pages.OpenBattlePassCelebration(); });
    ShowAndClose(*pages.battlePassMilestones, [&] { pages.OpenBattlePassMilestones(); });
    ShowAndClose(*pages.buyBattlePass, [&] { pages.OpenBuyBattlePass(false); });
    ShowAndClose(*pages.endOfSeason, [&] { pages.OpenEndOfSeason(); });

    // The arena's.
    driver.Tap("Events");
    driver.Wait(1);
    CloseEveryPage();
    ShowAndClose(*pages.leaderboard, [&] { pages.OpenLeaderboard(false); });
    ShowAndClose(*pages.selectAvatar, [&] { pages.OpenSelectAvatar(false); });
    ShowAndClose(*pages.eventPickOpponent, [&] { pages.OpenPickOpponent(); });
    ShowAndClose(*pages.eventBattleEnd, [&] { pages.OpenEventBattleEnd(true); });
    // The event runs out while the player is in the menu.
    ShowAndClose(*pages.endOfEvent, [&] {
        const ArenaEventLevel& level = Game().GameMode().eventGameMode->Level();
        // Moves the clock by the hours left and one more: with 30.5 hours to go it advances 31.5,
        // safely past the end. This page comes last because the event is over from here on.
        driver.AdvanceClock(static_cast<float>((level.EndTime() - GameController::CurrentTimeUtc()).TotalHours()) + 1);
    });

    // The fixed count makes anyone who adds a page come here, and the loop below names the page
    // that was never shown.
    EXPECT_EQ(pages.pages.size(), 31u);
    for (const Ref<UIPage>& page : pages.pages) EXPECT_TRUE(tested.contains(page.Get())) << page->GetNode().Name();
}

} // namespace
