/*
 * Plays campaign runs to their end and checks what the player sees and is paid: the results, the
 * revive prompt and its gem shop, the reveal of new heroes and the page for a finished world. A
 * test wins or loses battles through the helpers, waits for the page that follows, taps it and
 * usually waits for the quiet menu. Balances and progress are read from the campaign itself, so
 * most checks compare them with a value noted before the tap. Many taps are doubled, early or late
 * on purpose, to show that a reward or a price is counted once.
 */
#include <gmock/gmock.h>

#include "battle/team/character_selection_controller.h"
#include "battle/world/world_controller.h"
#include "driver/campaign_runs.h"
#include "driver/driver.h"
#include "driver/new_heroes.h"
#include "driver/on_screen.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/text/text.h"
#include "framework/text/set_text_core.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/boss_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/campaign/campaign_world_data.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "support/logged_errors.h"
#include "ui/hud/ui_hud.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_hard_currency_shop.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/run/world_complete/world_complete_page.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"
#include "ui/worlds/stage_select.h"

namespace {

// After the launch a new game is already in a run on its first stage, so a test can start fighting
// without calling StartStage.
class RunEndJourney : public testing::Test {
protected:
    RunEndJourney() {
        driver.Launch();
        driver.WaitForGame();
    }

    // These accessors look the game up anew on each call, so they keep working after
    // driver.Restart(). A reference held from before a restart must not be used.
    static CampaignGameMode& Campaign() { return *GameController::Current()->GameMode().campaignGameMode; }
    static UIPageController& Pages() { return *GameController::Current()->uiController->uiPages; }
    static RunState State() { return Campaign().GameMode().RunState(); }
    static std::int64_t Coins() { return Campaign().MediumCurrency().Current(); }
    static std::int64_t Gems() { return Campaign().HardCurrency().Current(); }

    // Wins rounds until the page shows instead of counting them, so it suits a stage of any
    // length.
    void WinUntilTheResults() {
        while (!Pages().battleResults->IsVisible()) FightARound(driver, true);
    }

    void LoseUntilThePrompt() {
        FightARound(driver, false);
        driver.WaitUntil([] { return Pages().revivePrompt->IsVisible(); }, "the revive prompt");
        // Lets the prompt settle before its buttons are tapped. The countdown is running
        // meanwhile, which matters to a test that reads its number.
        driver.Wait(0.5f);
    }

    // The last stage when none is given.
    static void StartStage(int world, std::optional<int> chosen = {}) {
        // Any run still in progress, or one whose results are still open, is dropped here, so
        // callers need not return to the menu first.
        Campaign().CleanAllFields();
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        // Never locks a world that is already open: with world 1 unlocked, a start in world 0
        // leaves the unlocked index at 1.
        Campaign().SetUnlockedWorld(std::max(Campaign().UnlockedWorldIndex(), world));
        // Has to come before the stage count is read, because CampaignData() is asked without
        // naming a world. With ten stages the default is index 9.
        Campaign().SetCurrentWorldIndex(world);
        const int stage = chosen.value_or(Campaign().CampaignData().StageCount() - 1);
        // Unlike the world, the unlocked stage is set outright and may move back, so StartStage(0,
        // 0) makes the first stage the latest one again.
        Campaign().SetUnlockedStage(stage);
        Campaign().StartWorldStage(stage);
    }

    // Twice, as an impatient finger does: the page closes under the second.
    void DoubleTap(std::string_view name) {
        driver.TapWhenReady(name, 5);
        driver.Step(2);
        // The second tap is skipped when the button is already out of reach. The helper therefore
        // passes whether the page closes at once or over several frames.
        if (OnScreen::CanTap(name)) driver.Tap(name);
    }

    void WaitForTheMenu() {
        GoOnFromTheNewHeroes(driver);
        // The state alone is not enough, as the results of a defeat show while the game mode
        // already counts as being in the menu.
        driver.WaitUntil([] { return State() == RunState::Menu && !Pages().IsShowingPage(); }, "the quiet menu");
    }

    Driver driver;
};

TEST_F(RunEndJourney, AWonStagePaysItsChestsOnceAndUnlocksTheNext) {
    WinUntilTheResults();
    // The treasure is already in the wallet when the results appear. The claim must therefore
    // leave the balance as it is and merely clear the collected amount.
    const std::int64_t coins = Coins();
    const int treasure = Campaign().CurrentTreasureCollected();
    ASSERT_GT(treasure, 0);
    EXPECT_FALSE(OnScreen::CanTap("Double")); // not before ten minutes of play

    // The coins fly from the page to the counter in the top bar, which is on the screen.
    UIController& ui = *GameController::Current()->uiController;
    UI_TargetedParticles& coinFlight = *ui.particles->mediumCurrency;
    int landed = 0;
    // Counts the particles that arrive, so the wait further down ends on the first coin that
    // reaches the counter and not on a fixed delay.
    coinFlight.seeker->onTargetReached.AddListener([&] { ++landed; });
    driver.TapWhenReady("Claim");
    EXPECT_EQ(coinFlight.seeker->Target(), &ui.hud->TargetCurrencyMedium());
    EXPECT_TRUE(ui.hud->TargetCurrencyMedium().IsActiveInHierarchy());
    driver.WaitUntil([&] { return landed > 0; }, "the coins at the counter", 4);
    // A tap on an empty part of the page, which moves it on while the coins are still flying.
    driver.Tap(Vector2(270, 1100));
    WaitForTheMenu();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Campaign().UnlockedStageIndex(), 1);
    EXPECT_EQ(Campaign().CurrentTreasureCollected(), 0);
}

// The first stage makes a hero droppable: it is revealed after the results, and the run ends once that page closes.
TEST_F(RunEndJourney, AStageThatUnlocksAHeroRevealsItAfterTheResults) {
    WinUntilTheResults();
    driver.TapWhenReady("Claim");
    driver.Wait(2);
    driver.Tap(Vector2(270, 1100));
    UIPage_NewCharacters& page = *Pages().newCharacters;
    driver.WaitUntil([&] { return page.IsVisible(); }, "the new heroes", 4);
    EXPECT_FALSE(Pages().battleResults->IsRequestedOrVisible());
    EXPECT_EQ(State(), RunState::WinningSequence) << "the stage is completed only after the reveal";
    // Exactly this hero and no other, so the list must not repeat it or add heroes from other
    // stages.
    EXPECT_THAT(page.NewCharacters(), testing::ElementsAre(CardID::R_Lancer));
    WaitForTheMenu(); // by way of Continue
    EXPECT_FALSE(page.IsRequestedOrVisible());
    EXPECT_EQ(Campaign().UnlockedStageIndex(), 1);

    // The hero is droppable now: asked again for the same stage, the page closes at once and is not left on top.
    Pages().OpenNewCharactersPage();
    driver.Wait(0.5f);
    EXPECT_FALSE(page.IsRequestedOrVisible());
    EXPECT_NE(Pages().infoStack.Get(), &page);
}

// The claim, tapped the moment it shows, asks to go on before the page waits for that.
TEST_F(RunEndJourney, AClaimPressedEarlyStillClosesThePage) {
    WinUntilTheResults();
    driver.TapWhenReady("Claim", 10);
    // No further tap is made: the early claim has to be remembered, and the page must close by
    // itself within the limit.
    driver.WaitUntil([] { return !Pages().battleResults->IsRequestedOrVisible(); }, "the page to close", 6);
    WaitForTheMenu();
}

TEST_F(RunEndJourney, TheDoubleRewardPaysOnceAndAnUnwatchedVideoLeavesBothChoices) {
    // Lifts the play time needed before the double reward is offered; without this the button
    // would be missing, as in the first test.
    Campaign().GameSettings().ads->minPlayTime = 0;
    WinUntilTheResults();
    const std::int64_t coins = Coins();
    const int treasure = Campaign().CurrentTreasureCollected();

    driver.Device().Videos().decision = Decision::Decline;
    driver.TapWhenReady("Double", 10);
    // The limit covers the full length of a sample video plus a margin. A declined video must
    // bring back the choices without paying.
    driver.WaitUntil([] { return OnScreen::CanTap("Claim"); }, "the choices again", SampleVideos::length + 2);
    EXPECT_EQ(Coins(), coins);

    driver.Device().Videos().decision = Decision::Accept;
    driver.Wait(2); // for the next video to load
    DoubleTap("Double");
    driver.WaitUntil([] { return !Pages().battleResults->IsRequestedOrVisible(); }, "the page to close",
                     SampleVideos::length + 6);
    // The base treasure was in the balance before the tap, so doubling adds it once more. With 120
    // coins of which 40 are treasure, the result is 160, and a doubled payout would give 200.
    EXPECT_EQ(Coins(), coins + treasure);
    WaitForTheMenu();
}

TEST_F(RunEndJourney, ALostBattleOffersOneReviveAndASecondLossEndsTheRun) {
    Campaign().HardCurrency().Gain(100, "Test");
    // A round is won first so that the revive happens in the second battle. BattleRound() counts
    // from zero, so 1 afterwards means that the run goes on there and does not start over.
    FightARound(driver, true);
    LoseUntilThePrompt();
    EXPECT_TRUE(OnScreen::ShowsText("Second Chance"));
    // The revive costs 25 of the 100 gems. A second charge from the second tap would leave 50
    // instead of 75.
    DoubleTap("Gems");
    driver.WaitUntil([] { return State() == RunState::ChoosingPawn; }, "the revived run");
    EXPECT_EQ(Gems(), 75);
    EXPECT_EQ(Campaign().CampaignLevel().BattleRound(), 1);

    // The revive has been used up, so this loss goes straight to the results, with no prompt and
    // no further charge.
    FightARound(driver, false);
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the results");
    EXPECT_TRUE(Pages().battleResults->IsDefeat());
    EXPECT_FALSE(Pages().revivePrompt->IsRequestedOrVisible());
    EXPECT_TRUE(Campaign().GameMode().IsInMenu());
    EXPECT_EQ(Gems(), 75);
    // The page has to play through before a tap closes it; an earlier tap would merely hurry it
    // along.
    driver.Wait(8);
    driver.Tap(Vector2(270, 1100));
    WaitForTheMenu();
}

// The results count the rounds won, the stage card the battle reached: for a run lost in its second battle, 1 and 2.
TEST_F(RunEndJourney, ALostRunShowsTheRoundsWonAndItsStageTheBattleReached) {
    // Noted while the run is active, because both texts are checked after it has ended.
    const int length = Campaign().ActiveStageData().stageLength;
    FightARound(driver, true);
    LoseUntilThePrompt();
    // Calls the handler of the cross directly, which ends the run at once instead of waiting for
    // the countdown.
    Pages().revivePrompt->OnCloseButtonPressed();
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat");
    driver.Wait(8);
    EXPECT_TRUE(OnScreen::ShowsText(Format("ROUNDS WON 1 / {0}", length))) << OnScreen::Dump();

    driver.Tap(Vector2(270, 1100));
    WaitForTheMenu();
    const UI_StageSelect& stages = GameController::Current()->uiController->StageSelect();
    EXPECT_EQ(stages.stageProgressText->GetNode().Require<Text>().GetText(), Format("Top battle: 2/{0}", length));
}

TEST_F(RunEndJourney, TheCountdownEndsTheRunAndTheCrossDoesTooWhateverWasPaid) {
    LoseUntilThePrompt();
    // The half second spent in LoseUntilThePrompt has already taken the countdown down to 4.
    EXPECT_TRUE(OnScreen::ShowsText("4"));
    // Nothing is tapped here: the countdown itself must run out and lead to the defeat.
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat", 9);
    EXPECT_FALSE(Pages().revivePrompt->ShouldRevive());
    EXPECT_EQ(GameController::Current()->uiController->MenuButtons().MenuState(), MenuState::Stages)
        << "the defeat shows over the stages";

    driver.Wait(8);
    driver.Tap(Vector2(270, 1100));
    StartStage(0, 0);
    // Exactly the price of one revive, so a balance of 0 at the end shows that it was paid once.
    Campaign().HardCurrency().Gain(25, "Test");
    LoseUntilThePrompt();
    driver.Tap("Gems");
    driver.Step(2);
    // The cross comes two steps after the payment. The paid revive stands: the run continues and
    // the gems stay spent.
    Pages().revivePrompt->OnCloseButtonPressed();
    driver.WaitUntil([] { return State() == RunState::ChoosingPawn; }, "the revived run");
    EXPECT_EQ(Gems(), 0);
}

// Without coins to claim, a tap speeds the page up until it waits, and then closes it.
TEST_F(RunEndJourney, ATapHurriesTheResultsAndOnlyALaterOneClosesThem) {
    LoseUntilThePrompt();
    Pages().revivePrompt->OnCloseButtonPressed();
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat");
    // With no treasure there is no claim to make, so taps on the empty part of the page are what
    // drives it.
    EXPECT_EQ(Campaign().CurrentTreasureCollected(), 0);
    driver.Wait(2);
    // Two seconds in, the page is still counting up, so this tap hurries it and must not close it.
    // Three seconds later it is waiting, and the same tap closes it within a second.
    driver.Tap(Vector2(270, 1100));
    driver.Wait(0.5f);
    EXPECT_TRUE(Pages().battleResults->IsVisible());
    driver.Wait(3);
    driver.Tap(Vector2(270, 1100));
    driver.WaitUntil([] { return !Pages().battleResults->IsRequestedOrVisible(); }, "the page to close", 1);
}

TEST_F(RunEndJourney, AVideoRevivesOnlyWhenWatched) {
    // The skipped video comes first; its pass ends in a defeat and returns to the menu before the
    // watched one starts a new run.
    for (const Decision decision : {Decision::Decline, Decision::Accept}) {
        SCOPED_TRACE(decision == Decision::Accept ? "watched" : "skipped");
        StartStage(0, 0);
        LoseUntilThePrompt();
        driver.Device().Videos().decision = decision;
        driver.Tap("Video");
        // The marker is set while a video's answer is outstanding and cleared by either answer, so
        // this wait serves both passes.
        driver.WaitUntil([] { return !Campaign().UsedRvForRevive(); }, "the video", SampleVideos::length + 2);
        if (decision == Decision::Accept) {
            driver.WaitUntil([] { return State() == RunState::ChoosingPawn; }, "the revived run");
        } else {
            EXPECT_TRUE(Pages().revivePrompt->IsVisible());
            // A skipped video leaves the prompt open with its countdown back at 5, so the player
            // can still choose.
            EXPECT_TRUE(OnScreen::ShowsText("5"));
            Pages().revivePrompt->OnCloseButtonPressed();
            driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat");
            driver.Wait(8);
            driver.Tap(Vector2(270, 1100));
            WaitForTheMenu();
        }
    }
}

// A pack bought in the shop over the prompt pays at once; the revive follows only when it covers the cost.
TEST_F(RunEndJourney, AGemPackRevivesWhenItCoversTheCost) {
    driver.Device().Store().decision = Decision::Accept;
    struct Case {
        int cost;
        bool revives;
        std::int64_t gemsAfter;
    };
    // The pack pays 80 gems into an empty wallet. At a cost of 100 they do not suffice, so all 80
    // stay and the prompt remains; at 25 the revive follows and leaves 80 - 25 = 55.
    for (const Case& test : {Case{100, false, 80}, Case{25, true, 55}}) {
        SCOPED_TRACE(test.cost);
        Campaign().GameSettings().revive.hcReviveCost = test.cost;
        // Empties the wallet, since the first case leaves 80 gems behind. With enough gems the
        // button would pay for the revive instead of opening the shop.
        if (Gems() > 0) Campaign().HardCurrency().Spend(Gems(), "Test");
        StartStage(0, 0);
        LoseUntilThePrompt();
        driver.Tap("Gems");
        driver.WaitUntil([] { return Pages().reviveHardCurrencyShop->IsInfoStack(); }, "the shop");
        driver.TapWhenReady("$0.99");
        driver.WaitUntil([] { return !Pages().reviveHardCurrencyShop->IsRequestedOrVisible(); }, "the purchase");
        driver.Wait(0.5f);
        EXPECT_EQ(Gems(), test.gemsAfter);
        if (test.revives) {
            driver.WaitUntil([] { return State() == RunState::ChoosingPawn; }, "the revived run");
        } else {
            EXPECT_TRUE(Pages().revivePrompt->IsVisible());
            // The run is still undecided while the prompt is open, even though a purchase has gone
            // through.
            EXPECT_EQ(State(), RunState::LosingSequence);
            Pages().revivePrompt->OnCloseButtonPressed();
            driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat");
            driver.Wait(8);
            driver.Tap(Vector2(270, 1100));
            WaitForTheMenu();
        }
    }
}

// Once the prompt has its outcome, a late video answer only clears the video's marker, and a second gain in the shop
// buys nothing more.
TEST_F(RunEndJourney, AnswersAfterTheOutcomeChangeNothing) {
    LoseUntilThePrompt();
    driver.Device().Videos().decision = Decision::LeftToPlayer; // the player watches it to the end
    // The video has to be loaded before the tap, or there would be no pending answer to arrive
    // late.
    driver.WaitUntil([&] { return driver.Device().Videos().IsReady(""); }, "a video to load");
    driver.Tap("Video");
    driver.Step(2);
    ASSERT_TRUE(Campaign().UsedRvForRevive());
    // Pressed while the video is still running, so the outcome is settled before its answer
    // arrives.
    Pages().revivePrompt->OnCloseButtonPressed();
    driver.TapWhenReady("CONTINUE", SampleVideos::length + 2);
    driver.WaitUntil([] { return !Campaign().UsedRvForRevive(); }, "the video's answer");
    driver.WaitUntil([] { return Pages().battleResults->IsVisible(); }, "the defeat");
    // The video was watched to the end, yet the refusal that came first still holds.
    EXPECT_FALSE(Pages().revivePrompt->ShouldRevive());
    driver.Wait(8);
    driver.Tap(Vector2(270, 1100));

    StartStage(0, 0);
    LoseUntilThePrompt();
    driver.Tap("Gems");
    driver.WaitUntil([] { return Pages().reviveHardCurrencyShop->IsInfoStack(); }, "the shop");
    // The first 30 gems already cover the cost and trigger the revive. The second gain must be
    // kept whole: at a cost of 25, 60 - 25 = 35 gems remain.
    Campaign().HardCurrency().Gain(30, "Test");
    Campaign().HardCurrency().Gain(30, "Test");
    driver.WaitUntil([] { return State() == RunState::ChoosingPawn; }, "the revived run");
    EXPECT_EQ(Gems(), 60 - Campaign().GameSettings().revive.hcReviveCost);
}

TEST_F(RunEndJourney, ALaterWorldPaysExactlyOneChestEvenAfterARestart) {
    // Worlds are counted from zero, so this is the last stage of the second world, whose
    // completion gives a chest.
    StartStage(1);
    WinUntilTheResults();
    driver.TapWhenReady("Claim");
    GoOnFromTheNewHeroes(driver);
    driver.WaitUntil([] { return Pages().worldComplete->IsVisible(); }, "the world's page");
    EXPECT_TRUE(Pages().worldComplete->GivesWorldCompleteLootbox());
    EXPECT_FALSE(OnScreen::CanTap("Claim"));
    driver.Wait(1);
    // Restarted before the claim, so the unclaimed reward must survive and its page must open
    // again without another win.
    driver.Restart();
    driver.WaitForGame();

    // Read again after the restart and before the claim, so the comparison below covers nothing
    // but this one chest.
    const int boxes = Campaign().Lootboxes().LootboxQueueCount();
    driver.WaitUntil([] { return Pages().worldComplete->IsVisible(); }, "the world's page again");
    // The boss, the bigger gift boxes and the chest each wait for a press before the claim can be made.
    for (int press = 0; press < 3; ++press) {
        driver.Wait(3);
        EXPECT_FALSE(OnScreen::CanTap("Claim")) << press;
        driver.Tap(Vector2(270, 585));
    }
    DoubleTap("Claim");
    driver.Wait(1);
    // -1 means that no finished world is waiting to be shown. The restart below confirms that this
    // was saved, as the page stays away.
    EXPECT_EQ(Campaign().CompletedWorld(), -1);
    EXPECT_EQ(Campaign().Lootboxes().LootboxQueueCount(), boxes + 1);
    driver.Restart();
    driver.WaitForGame();
    driver.Wait(1);
    EXPECT_FALSE(Pages().worldComplete->IsRequestedOrVisible());
}

// Taps on a page stacked over it do not count, and it closes only once it is on top again.
TEST_F(RunEndJourney, AWorldBeforeTheFirstChestClosesAfterItsGiftBoxes) {
    StartStage(0);
    WinUntilTheResults();
    driver.TapWhenReady("Claim");
    GoOnFromTheNewHeroes(driver);
    driver.WaitUntil([] { return Pages().worldComplete->IsVisible(); }, "the world's page");
    const int boxes = Campaign().Lootboxes().LootboxQueueCount();
    // Stacks a gift over the world's page. The next three taps fall on the gift's page and must
    // not move the one beneath it.
    Pages().interaction->ShowModal({"A gift!", "Here are {0} gems.", {}, true, "Take", "Leave"}, {}, {}, {50});
    for (int press = 0; press < 3; ++press) {
        driver.Wait(1);
        driver.Tap(Vector2(270, 585));
    }
    driver.Tap("Leave");
    driver.Wait(3);
    driver.Tap(Vector2(270, 585));
    driver.Wait(3);
    // One press has counted since the gift was left, and the page needs two. Had any of the three
    // earlier taps counted, it would be closed by now.
    EXPECT_TRUE(Pages().worldComplete->IsVisible());
    EXPECT_EQ(Campaign().CompletedWorld(), 0);
    driver.Tap(Vector2(270, 585));
    driver.Wait(3);
    driver.WaitUntil([] { return !Pages().worldComplete->IsRequestedOrVisible(); }, "the page to close", 3);
    EXPECT_EQ(Campaign().CompletedWorld(), -1);
    // The first world gives no chest, so the queue is as long as before.
    EXPECT_EQ(Campaign().Lootboxes().LootboxQueueCount(), boxes);
}

} // namespace

namespace {

// A world whose boss cannot be shown still goes through its windows: the vortex waits for no figure.
TEST_F(RunEndJourney, AWorldWhoseBossHasNoFigureStillShowsItsWindows) {
    StartStage(0);
    WinUntilTheResults();
    // The settings are handed out as const and belong to the game's shared data, so the change
    // made here has to be undone when the test ends.
    auto& boss = const_cast<BossSettings&>(*Campaign().CampaignData().GetLatestStageBoss());
    const CardID kept = boss.bossID;
    // Puts the boss back in its destructor, so the settings are restored however the test is left.
    struct Restore {
        BossSettings& boss;
        CardID id;
        ~Restore() { boss.bossID = id; }
    } restore{boss, kept};
    // Changed after the battles are won, so the missing boss affects the world's page and not the
    // fight.
    boss.bossID = CardID::INVALID;
    // Has to be announced before the page opens and logs the error.
    driver.AllowError("Could not load Boss");

    driver.TapWhenReady("Claim");
    GoOnFromTheNewHeroes(driver);
    driver.WaitUntil([] { return Pages().worldComplete->IsVisible(); }, "the world's page");
    EXPECT_EQ(Pages().worldComplete->bossCharacterSocket->Children().size(), 0u);
    // Two presses here, as the first world has no chest window to wait for.
    for (int press = 0; press < 2; ++press) {
        driver.Wait(3);
        driver.Tap(Vector2(270, 585));
    }
    driver.WaitUntil([] { return !Pages().worldComplete->IsRequestedOrVisible(); }, "the page to close", 3);
    EXPECT_EQ(Campaign().CompletedWorld(), -1);
    // Shows that the page did try to load the missing boss; an empty socket alone would not prove
    // it.
    EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::HasSubstr("Could not load Boss INVALID")));
}

} // namespace
