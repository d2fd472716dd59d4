/*
 * Checks the interface around the runs: the bar of tabs, the currency counters, the waiting
 * screen, restoring purchases, timers, reward particles and the save notice. The fixture launches
 * the game, enters the menu and records the tab changes that follow. The tests then change the
 * state of the run or raise the events that the screens listen to, and let time pass. Much of that
 * time is there because the bar refuses a choice while a tab screen opens or closes.
 */
#include <gmock/gmock.h>

#include "economy/store/iap_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/shell/restore_purchases.h"
#include "ui/shell/save_notice.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"
#include "ui/shell/waiting_screen.h"
#include "ui/widgets/countdown_timer.h"
#include "ui/widgets/currency_counters.h"

namespace {

class Shell : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Modes().SetRunState(RunState::Menu);
        Step();
        // Added after the menu has been entered, so the list holds only changes made by the test
        // itself.
        Bar().onMenuStateChanged.AddListener([this](MenuState state) { heard.push_back(state); });
    }

    UIController& Ui() { return game->UI(); }
    UI_BottomUI& Bar() { return Ui().MenuButtons(); }
    GameModeController& Modes() { return game->GameMode(); }
    UI_WaitingScreen& Waiting() { return *Ui().waitingScreen; }

    // With time for the tab screens to close and open, which holds back any other change of tab. The run waits
    // in a step where nothing happens by itself.
    void ReturnToMenu(BattleEndType end) {
        Modes().SetRunState(RunState::DeletePawn);
        Run(1);
        // The ending has to be set before the menu state, because the return to the menu chooses
        // its tab from it.
        Modes().ActiveGameMode()->SetBattleEndType(end);
        Modes().SetRunState(RunState::Menu);
        Run(1);
    }

    std::vector<MenuState> heard;
};

TEST_F(Shell, DuringARunTheMenuStateIsNoneAndTheBarIsAway) {
    ASSERT_EQ(Bar().MenuState(), MenuState::Worlds);
    Modes().SetRunState(RunState::Battle);
    // A tab asked for during a run is refused, and asking for None again is no change, so the
    // listener hears a single None, from the start of the battle.
    Bar().ChangeMenuState(MenuState::Stages);
    Bar().ChangeMenuState(MenuState::None);
    EXPECT_THAT(heard, testing::ElementsAre(MenuState::None));
    EXPECT_FALSE(Bar().mainAnimator->GetBool("Showing"));
    EXPECT_FALSE(Bar().worldsButton->IsActive());
}

TEST_F(Shell, TheWayARunEndedChoosesTheTabOfTheReturn) {
    const std::pair<BattleEndType, MenuState> cases[] = {
        {BattleEndType::Defeat, MenuState::Stages},      {BattleEndType::CompleteStage, MenuState::Stages},
        {BattleEndType::ReplayStage, MenuState::Stages}, {BattleEndType::CompleteWorld, MenuState::Worlds},
        {BattleEndType::ReplayWorld, MenuState::Worlds}, {BattleEndType::Invalid, MenuState::Worlds},
    };
    for (const auto& [end, tab] : cases) {
        ReturnToMenu(end);
        EXPECT_EQ(Bar().MenuState(), tab) << EnumName(end);
        EXPECT_TRUE(Bar().mainAnimator->GetBool("Showing") && Bar().worldsButton->IsActive());
    }

    // The same ending that led to the stages in the campaign leads to the events tab in this mode,
    // and the bar swaps its worlds button for the events button.
    Modes().SwitchGameModes(GameModeType::MultiplayerEvent);
    ReturnToMenu(BattleEndType::CompleteStage);
    EXPECT_EQ(Bar().MenuState(), MenuState::Events);
    EXPECT_TRUE(Bar().eventsButton->IsActive() && !Bar().worldsButton->IsActive());
}

TEST_F(Shell, ALockedButtonNeverShowsItsSticker) {
    BottomUIButton& button = *Bar().collectionButton;
    button.ShowNewSticker(true);
    ASSERT_TRUE(button.ShowsNewSticker());
    button.SetLocked(true);
    EXPECT_FALSE(button.ShowsNewSticker());
    // A request made while the button is locked is dropped, not kept for later: unlocking brings
    // back neither this sticker nor the one shown before the lock.
    button.ShowNewSticker(true);
    EXPECT_FALSE(button.ShowsNewSticker());
    button.SetLocked(false);
    EXPECT_FALSE(button.ShowsNewSticker()); // until it is checked again
    EXPECT_TRUE(button.buttonAnimator->GetBool("Active") == button.IsActive() &&
                !button.buttonAnimator->GetBool("Locked"));
}

TEST_F(Shell, CountersShowOnlyWhereMoneyIsSpentAndThroughoutARun) {
    UI_HardCurrency& gems = *Ui().hud->topUI->hardCurrency;
    ASSERT_TRUE(game->HardCurrency().Gain(5, "Test"));
    Step(2);
    EXPECT_EQ(gems.text->GetText(), game->HardCurrency().ToString());

    // From the shop to the setup tab, each entry expects the opposite of the one before it, so a
    // counter that failed to switch would be noticed.
    const std::pair<MenuState, bool> tabs[] = {{MenuState::Shop, true},       {MenuState::Worlds, false},
                                               {MenuState::Collection, true}, {MenuState::Stages, false},
                                               {MenuState::Setup, true},      {MenuState::Events, true}};
    Modes().SetRunState(RunState::Battle);
    EXPECT_TRUE(gems.GetNode().IsActiveSelf());
    Modes().SetRunState(RunState::Menu);
    Run(1); // the world tab closes on the way into the run
    for (const auto& [tab, shown] : tabs) {
        Run(0.6f); // a tab screen that is still opening holds the bar
        Bar().ChangeMenuState(tab);
        Run(1);
        EXPECT_EQ(gems.GetNode().IsActiveSelf(), shown) << static_cast<int>(tab);
        // The bar takes no new choice while a tab screen opens or closes.
        for (int frame = 0; frame < 120 && Ui().mainMenu->IsProcessingMenuChange(); ++frame) Step(1);
    }
    Modes().SetRunState(RunState::ChoosingPawn);
    EXPECT_TRUE(gems.GetNode().IsActiveSelf());
}

TEST_F(Shell, TheWaitingScreenFailsAfterItsWaitAndThenGoesByItself) {
    int failures = 0;
    Waiting().Show("Contacting store...", 1, "Too slow", [&] { ++failures; });
    // A second request while the screen is up changes nothing: the first text stays, and the
    // time-out remains 1 second, not 9.
    Waiting().Show("Second", 9, "Other", {});
    Run(0.9f);
    EXPECT_TRUE(Waiting().IsVisible() && !Waiting().Failed());
    EXPECT_EQ(Waiting().waitTxt->GetText(), "Contacting store...");
    // Makes 1.1 seconds in all, just past the time-out, so the failure has already been showing
    // for a moment when its own length is run below.
    Run(0.2f);
    EXPECT_TRUE(Waiting().Failed());
    EXPECT_EQ(Waiting().failureTxt->GetText(), "Too slow");
    Run(Waiting().lengthShowFailed);
    EXPECT_FALSE(Waiting().IsVisible() || Waiting().GetNode().IsActiveSelf());
    EXPECT_EQ(failures, 1);

    // The store's requests wait without a time-out, and a refusal is shown before the screen goes.
    game->IAP().onRequestStarted.Invoke("Contacting store...");
    Run(5);
    EXPECT_TRUE(Waiting().IsVisible() && !Waiting().Failed());
    game->IAP().onRequestEnded.Invoke("Purchase failed. (3)");
    // A message at the end of a request turns the screen to its failure at once, without a frame
    // in between. An empty message, as further down, closes it just as directly.
    EXPECT_TRUE(Waiting().IsVisible() && Waiting().Failed());
    Run(Waiting().lengthShowFailed + 0.1f);
    EXPECT_FALSE(Waiting().IsVisible());
    game->IAP().onRequestStarted.Invoke("Contacting store...");
    game->IAP().onRequestEnded.Invoke("");
    EXPECT_FALSE(Waiting().IsVisible() || Waiting().GetNode().IsActiveSelf());
    // The callback belonged to the first request alone; the store's refusal must not call it
    // again.
    EXPECT_EQ(failures, 1);
}

TEST_F(Shell, ARestoreLastsUntilTheStoreAnswersOrTenSeconds) {
    UI_RestorePurchases& restore =
        *Ui().settingsMenu->GetNode().GetInChildren<UI_RestorePurchases>(Search::IncludeInactive);
    std::vector<bool> checking;
    restore.whileChecking.AddListener([&](bool value) { checking.push_back(value); });
    Step(2);
    ASSERT_TRUE(restore.restorePurchases->IsInteractable());

    // With no answer from the store, only the time-out can end the check.
    platform.Store().silent = true;
    restore.restorePurchases->onClick.Invoke();
    Run(5);
    EXPECT_TRUE(restore.IsChecking());
    restore.restorePurchases->onClick.Invoke(); // only asks the player to wait
    EXPECT_TRUE(Waiting().IsVisible());
    // Together with the 5 seconds above this makes 10.1, just over the limit. The second tap in
    // between did not start the ten seconds anew, nor raise another event.
    Run(5.1f);
    EXPECT_FALSE(restore.IsChecking());
    EXPECT_THAT(checking, testing::ElementsAre(true, false));

    platform.Store().silent = false;
    Run(Waiting().lengthShowFailed + 1); // it says that nothing was found
    EXPECT_FALSE(Waiting().IsVisible());
    restore.restorePurchases->onClick.Invoke();
    Run(1);
    EXPECT_FALSE(restore.IsChecking());
    // Waits past the ten seconds of the request that was answered, to show that its time-out does
    // not report a second end.
    Run(10);
    EXPECT_THAT(checking, testing::ElementsAre(true, false, true, false));
}

TEST_F(Shell, ACountdownShowsTheTimeLeftAndCompletesOnce) {
    Node& node = AddRect(Ui().GetNode(), "Countdown", Place::Center({300, 80}));
    auto& timer = node.Add<UI_CountdownTimer>();
    timer.txtTimer = Kit::Label(node, "Text", Place::Fill(), "");
    timer.Initialize(Ui(), TimeFormats{});
    int completions = 0;
    timer.onTimerCompleted.AddListener([&] { ++completions; });

    timer.HandleUpdate();
    EXPECT_EQ(timer.txtTimer->GetText(), ""); // not started
    timer.OnSetEndTime(GameController::CurrentTimeUtc() + TimeSpan::FromSeconds(65));
    // Updates are called by hand, so the text can be checked right after each new end time. 65
    // seconds left read as 1:05.
    timer.HandleUpdate();
    EXPECT_EQ(timer.txtTimer->GetText(), "1:05");

    // An end that is already past completes on the next update. The timer then goes inactive, so
    // the second update does not report it again.
    timer.OnSetEndTime(GameController::CurrentTimeUtc() - TimeSpan::FromSeconds(1));
    timer.HandleUpdate();
    timer.HandleUpdate();
    EXPECT_EQ(timer.txtTimer->GetText(), "Timer ran out");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(Shell, AScreenTextShowsForItsTimeEvenWhenAskedAgain) {
    Node& node = AddRect(Ui().GetNode(), "Victory", Place::Fill());
    auto& animation = node.Add<UI_ScreenTextAnimation>();
    animation.Initialize(Ui());
    Node& text = Kit::Label(node, "Text", Place::Fill(), "VICTORY!").GetNode();
    // Starts hidden, so that only the sequence can have turned it on.
    text.SetActive(false);

    animation.DoShowSequence();
    EXPECT_TRUE(text.IsActiveSelf());
    Run(1.5f);
    animation.DoShowSequence();
    Run(1.5f);
    EXPECT_TRUE(text.IsActiveSelf());
    // The text is still up 3 seconds after the first request and gone by 3.6, which is 1.5 and 2.1
    // seconds after the second.
    Run(0.6f);
    EXPECT_FALSE(text.IsActiveSelf());
}

TEST_F(Shell, RewardParticlesFlyOnlyForCurrenciesAndDieAtTheirTarget) {
    UI_Particles& particles = *Ui().particles;
    Node& from = Bar().worldsButton->GetNode();
    Node& to = Bar().shopButton->GetNode();
    const auto live = [](const Ref<UI_TargetedParticles>& emitter) { return emitter->particles->ParticleCount(); };

    // Neither a reward that is no currency nor a currency without a starting node may emit
    // anything.
    particles.Fire(RewardType::Lootbox, &from, to, 100);
    particles.Fire(RewardType::Currency_Hard, nullptr, to, 100);
    EXPECT_EQ(live(particles.hardCurrency), 0);

    particles.Fire(RewardType::Currency_Medium, &from, to, 0);
    particles.Fire(RewardType::Currency_Hard, &from, to, 9500);
    // The number of particles is not the amount itself: 0 still sends 10, while 9500 sends no more
    // than 50.
    EXPECT_EQ(live(particles.mediumCurrency), 10);
    EXPECT_EQ(live(particles.hardCurrency), 50);

    int arrived = 0;
    particles.hardCurrency->seeker->onTargetReached.AddListener([&] { ++arrived; });
    Run(3);
    // Every particle reports its own arrival and is gone afterwards, so the listener counts 50 and
    // none stay alive.
    EXPECT_EQ(arrived, 50);
    EXPECT_EQ(live(particles.hardCurrency), 0);

    particles.battlePassExperience = {};
    particles.Fire(RewardType::BattlePassExperience, &from, to, 10); // plays its sound all the same
}

} // namespace

namespace {

TEST_F(Shell, AFailingSaveIsToldOnceWhenItStartsAndOnceWhenItWorksAgain) {
    UI_SaveNotice& notice = *Ui().saveNotice;
    // Saves once with the flush set to fail or work, then returns the title of the notice, or an
    // empty text if none is showing. The errors a failed save logs are expected and taken away
    // here, and half a second lets the notice reach its showing state.
    const auto saveAndLook = [&](bool fails) {
        platform.FailPreferenceFlushes(fails);
        Root().SaveData();
        TakeLoggedErrors();
        Run(0.5f);
        return notice.animator->IsInState("Showing") ? notice.title->GetText() : "";
    };
    EXPECT_EQ(saveAndLook(false), "");
    EXPECT_EQ(saveAndLook(true), "PROGRESS NOT SAVED");
    // Long enough for the notice to leave. Otherwise the title still on screen would pass for a
    // second telling.
    Run(6);
    EXPECT_EQ(saveAndLook(true), "") << "told once";
    EXPECT_EQ(saveAndLook(false), "PROGRESS SAVED");
    Run(6);
    EXPECT_EQ(saveAndLook(false), "");
    // It lets every tap through to the game below.
    EXPECT_FALSE(notice.GetNode().Get<CanvasGroup>()->takesPointer);
}

} // namespace
