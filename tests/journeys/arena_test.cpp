/*
 * Checks the arena tab and the pages it leads to: rank, energy, rating, rivals, the end of a
 * battle and the end of the event. The ArenaJourney fixture launches the game and enters the arena
 * for each test, and PickOpponentJourney goes on from there to the open list of rivals. Many tests
 * change the event level directly and then raise the matching event by hand, so that the tab
 * redraws. A short wait lets the frames run before labels and buttons are read. Timed checks
 * compare the level's value, which changes at once, with the text that catches up later.
 */
#include "driver/arena.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/world/world_controller.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/text/text.h"
#include "engine/ui/ui_query.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/event_art_settings.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/deals/daily_deals.h"
#include "screens/events/energy_rv_button.h"
#include "screens/offers/offer_pack.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

using testing::HasSubstr;

// Google Test builds a new fixture for each test, so energy, rating and quests start afresh and no
// test depends on another.
class ArenaJourney : public testing::Test {
protected:
    // The driver member is constructed before this body runs, so it can be used here. The
    // accessors below work only after the launch, since they start from the current game.
    ArenaJourney() {
        driver.Launch();
        EnterArena(driver);
    }

    // Static, and looked up on each call, so lambdas can use these accessors without capturing the
    // fixture.
    static GameController& Game() { return *GameController::Current(); }
    static EventGameMode& Arena() { return *Game().GameMode().eventGameMode; }
    static ArenaEventLevel& Level() { return Arena().Level(); }
    static UI_Events& Tab() { return *Game().uiController->mainMenu->eventsMenu; }
    static std::string TextOf(const Ref<Text>& text) { return text->GetText(); }

    // The heroes of a roll have been picked.
    void FinishTheRoll() {
        // Reports as many picks as the settings ask for without opening a pick page, so the level
        // counts as rolled although no hero was placed by a tap.
        for (int pick = 0; pick < Arena().Settings().rolls.characterRollCount; ++pick) Level().HeroSelected();
        // The level was changed behind the tab's back, so the tab is told to redraw.
        Tab().UpdateUI();
        driver.Wait(0.1f);
    }

    Driver driver;
};

TEST_F(ArenaJourney, TheTabShowsTheRankTheEnergyAndAChallengeOnlyOnceTheHeroesAreRolled) {
    ASSERT_TRUE(Tab().IsVisible());
    // The banner is recognised by its name, which ends with the name of the current rank, so a
    // banner of another league would fail here.
    EXPECT_TRUE(Tab().currentBanner->GetNode().Name().ends_with(EnumName(Level().CurrentRank())));
    const Node& banner = Tab().currentBanner->GetNode();
    const Node* shield = banner.FindDescendant("Rank");
    ASSERT_TRUE(shield);
    for (const char* beside : {"League", "Time"}) {
        const Node* node = banner.FindDescendant(beside);
        ASSERT_TRUE(node) << beside;
        // The comparison is made in screen space, since the nodes may have different parents and
        // their local rectangles could not be compared.
        EXPECT_TRUE(UiQuery::ScreenRect(*shield).Intersection(UiQuery::ScreenRect(*node)).IsEmpty())
            << "the league's shield covers its " << beside;
    }
    UI_EventEnergy& energy = *Tab().energy;
    EXPECT_EQ(TextOf(energy.fillText), "5/5");
    // A full bar shows the exclamation mark and no countdown, as there is nothing to refill; the
    // end of this test checks the reverse.
    EXPECT_TRUE(energy.exclamationMark->IsActiveSelf());
    EXPECT_FALSE(energy.countdown->GetNode().IsActiveSelf());

    UI_EventChallenge& challenge = *Tab().challenge;
    // Before the roll the inactive look takes the button's place and no price is shown. The
    // references stay valid while the tab switches, so the same widgets are checked again after
    // the roll.
    EXPECT_FALSE(challenge.challengeButton->GetNode().IsActiveSelf());
    EXPECT_TRUE(challenge.inactive->IsActiveSelf());
    EXPECT_FALSE(challenge.costText->GetNode().IsActiveSelf());

    FinishTheRoll();
    EXPECT_TRUE(challenge.challengeButton->GetNode().IsActiveSelf());
    EXPECT_FALSE(challenge.inactive->IsActiveSelf());
    EXPECT_EQ(TextOf(challenge.costText), "1");
    EXPECT_TRUE(challenge.energyIcon->IsActiveSelf());
    EXPECT_FALSE(challenge.hardCurrencyIcon->IsActiveSelf());

    // A spent point of energy starts the refill's countdown.
    ASSERT_TRUE(Arena().ConsumeEnergy(1));
    driver.Wait(0.1f);
    EXPECT_EQ(TextOf(energy.fillText), "4/5");
    EXPECT_FALSE(energy.exclamationMark->IsActiveSelf());
    EXPECT_TRUE(energy.countdown->GetNode().IsActiveSelf());
}

TEST_F(ArenaJourney, WithoutEnergyTheChallengeCostsGemsAndAsksWithTheChallengesLeftToday) {
    FinishTheRoll();
    // A reference into the live settings, so the changes below take effect in the running game.
    auto& energySettings = Game().GameSettings().eventGameMode->energy;
    energySettings.shouldConfirmPlayForHardCurrency = true;
    // Replacing the text makes the numbers checkable: the last two placeholders must come out as
    // the challenges left and the daily limit.
    energySettings.askToSpendHardCurrency.question = "Challenge for {0}? {1} of {2} left today.";
    Game().GameMode().eventGameMode->Level().SetCurrentEnergy(0);
    Game().GameMode().HardCurrency().Gain(100, "test");
    // Two paid challenges are counted, so of the 5 allowed in a day 3 are left when the question
    // opens.
    Level().CountHCRoll();
    Level().CountHCRoll();
    // Energy was set on the level itself, so the listeners are told by hand before the price is
    // read.
    Arena().onChangedEnergy.Invoke();
    driver.Wait(0.1f);

    UI_EventChallenge& challenge = *Tab().challenge;
    EXPECT_EQ(TextOf(challenge.costText), std::to_string(energySettings.HardCurrencyPrice()));
    EXPECT_EQ(challenge.costText->GetColor(), challenge.hardCurrencyColor);
    EXPECT_TRUE(challenge.hardCurrencyIcon->IsActiveSelf());
    EXPECT_FALSE(challenge.energyIcon->IsActiveSelf());

    driver.Tap(challenge.challengeButton->GetNode());
    UIPage_GenericQuestion& question = *Game().uiController->uiPages->askQuestion;
    driver.WaitUntil([&] { return question.IsVisible(); }, "the question");
    EXPECT_THAT(question.questionText->PlainText(), HasSubstr("3 of 5 left today"));
    // Declining closes the question without starting a battle, so the tab is free for the second
    // half of the test.
    driver.Tap(question.negativeButton.button->GetNode());
    driver.Wait(1);

    // Past midnight, yesterday's challenges no longer count.
    const DateTime now = BaseGameController::CurrentTimeUtc();
    // Midnight plus 24.5 hours is half past midnight on the next day. From 15:00 the clock
    // therefore moves 9.5 hours, just far enough to change the date.
    const DateTime tomorrow = now.Date().AddHours(24.5);
    // The event must still be running on the next day, or its end would come up in place of the
    // question.
    ASSERT_LT(tomorrow, Level().EndTime());
    driver.AdvanceClock(static_cast<float>((tomorrow - now).TotalHours()));
    // The hours that passed may have refilled energy, and with energy the challenge would not ask
    // for gems.
    Game().GameMode().eventGameMode->Level().SetCurrentEnergy(0);
    Arena().onChangedEnergy.Invoke();
    driver.Wait(1);
    // The new day's season comes first.
    UIPage_BattlePassMilestones& season = *Game().uiController->uiPages->battlePassMilestones;
    // The page is closed only if it came up, as it would otherwise lie over the challenge button.
    if (season.IsVisible()) {
        driver.Tap(season.closeButton->GetNode());
        driver.Wait(1);
    }
    driver.Tap(challenge.challengeButton->GetNode());
    driver.WaitUntil([&] { return question.IsVisible(); }, "the question on the next day");
    EXPECT_THAT(question.questionText->PlainText(), HasSubstr("5 of 5 left today"));
}

TEST_F(ArenaJourney, AWonBattleCountsTheRatingUpToTheNewValue) {
    const int before = Level().CurrentRating();
    EXPECT_EQ(TextOf(Tab().ratingText), std::to_string(before));
    // A default opponent is enough, since the test needs a rating gain and not a particular rival.
    Level().SetLastOpponent(Opponent());
    Level().SettleBattle(true);
    Arena().OnChangedRating.Invoke(true);
    const int after = Level().CurrentRating();
    // The gain must be large enough for the count to have values strictly between the old and the
    // new rating when it is sampled below.
    ASSERT_GT(after, before + 10);

    driver.Wait(0.5f);
    // Half a second in, the label must have left the old value and not yet reached the new one:
    // from 100 to 130, anything from 101 to 129 passes.
    const int halfway = std::stoi(TextOf(Tab().ratingText));
    EXPECT_GT(halfway, before);
    EXPECT_LT(halfway, after);
    driver.Wait(1);
    EXPECT_EQ(TextOf(Tab().ratingText), std::to_string(after));

    // Away to another tab and back: the count that was shown is not played again from its start.
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Worlds);
    driver.Wait(1);
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Events);
    driver.WaitUntil([] { return Tab().IsVisible(); }, "the arena tab");
    // Long enough for a replayed count to have started but not finished, as the first sample above
    // shows, so a replay would be caught here.
    driver.Wait(0.5f);
    EXPECT_EQ(TextOf(Tab().ratingText), std::to_string(after));
}

TEST_F(ArenaJourney, ThePlayersHeadStaysInItsDiscWhileTheTabRefreshesEveryFrame) {
    driver.Wait(0.5f);
    ASSERT_EQ(Tab().playerHeadSocket->ChildCount(), 1);
    // The address is kept, not just the count, because a head that is removed and built again on
    // each refresh would still leave one child.
    const Node* head = &Tab().playerHeadSocket->Child(0);
    // The rating's count-up refreshes the whole tab at each step.
    Level().SetLastOpponent(Opponent());
    Level().SettleBattle(true);
    Arena().OnChangedRating.Invoke(true);
    driver.Wait(0.5f);
    ASSERT_EQ(Tab().playerHeadSocket->ChildCount(), 1);
    EXPECT_EQ(&Tab().playerHeadSocket->Child(0), head);
}

TEST_F(ArenaJourney, AVideoForEnergyWaitsForTheInternetFillsTheBarLateAndHidesOnceNoMoreIsWanted) {
    UI_EnergyRVButton& video = *Tab().energyRVButton;
    EXPECT_FALSE(video.GetNode().IsActiveSelf()); // nothing is missing
    const int perVideo = Arena().Settings().energyRv.energyPerRv;
    // Spends exactly what one video gives back, so a single video fills the bar to its maximum.
    ASSERT_TRUE(Arena().ConsumeEnergy(perVideo));
    driver.Wait(0.2f);
    ASSERT_TRUE(video.GetNode().IsActiveSelf());

    // The game looks at the network every few seconds.
    driver.SetOnline(false);
    // Slightly longer than the interval between network checks, so at least one has run. The
    // button then stays in view but cannot be pressed.
    driver.Wait(5.5f);
    EXPECT_TRUE(video.GetNode().IsActiveSelf());
    EXPECT_FALSE(video.button->IsInteractable());
    driver.SetOnline(true);
    driver.Wait(5.5f);
    ASSERT_TRUE(video.button->IsInteractable());

    // Decides beforehand how the simulated video ends, so the tap leads to a reward.
    driver.Device().Videos().decision = Decision::Accept;
    driver.Tap(video.button->GetNode());
    const int max = Level().MaxEnergy();
    // The level has its energy at once while the label still shows the old amount. With a maximum
    // of 5 and 2 per video, the text reads 3/5 here and 5/5 after the next wait.
    driver.WaitUntil([&] { return Level().CurrentEnergy() == max; }, "the energy of the video");
    const std::string before = std::to_string(max - perVideo) + "/" + std::to_string(max);
    EXPECT_EQ(TextOf(Tab().energy->fillText), before);
    driver.Wait(0.6f);
    EXPECT_EQ(TextOf(Tab().energy->fillText), std::to_string(max) + "/" + std::to_string(max));
    driver.Wait(1.5f);
    EXPECT_FALSE(video.GetNode().IsActiveSelf());
}

TEST_F(ArenaJourney, EveryRewardBandOfTheLeaderboardHasItsColours) {
    const auto& bands = Arena().Settings().rating.leaderboardRewards;
    ASSERT_FALSE(bands.empty());
    // Bands and colours are kept in separate settings, so a band added to one without the other
    // fails here.
    EXPECT_EQ(Game().ArtSettings().events->rankColors.size(), bands.size());
}

} // namespace

namespace {

// Starts each test with the heroes rolled and the list of rivals open, with no energy spent yet.
class PickOpponentJourney : public ArenaJourney {
protected:
    // The base constructor has already entered the arena. The roll must be finished first, because
    // the challenge button is inactive until then.
    PickOpponentJourney() {
        FinishTheRoll();
        driver.Tap(Tab().challenge->challengeButton->GetNode());
        driver.WaitUntil([] { return Page().IsVisible(); }, "the rivals");
        driver.Wait(0.5f); // shown in full
    }

    static UIPage_EventPickOpponent& Page() { return *Game().uiController->uiPages->eventPickOpponent; }

    // Challenges the first rival and wins, up to the battle's end page.
    UIPage_EventBattleEnd& WinTheFirstChallenge() {
        driver.Tap(Page().opponents.at(0)->challenge->GetNode());
        // Lets the challenge take hold before the world is told to start; the battle is then
        // started and won by direct calls, not fought out.
        driver.Wait(0.5f);
        Tab().World().StartBattle();
        driver.Wait(0.5f);
        Tab().World().WinBattle();
        UIPage_EventBattleEnd& end = *Game().uiController->uiPages->eventBattleEnd;
        // Returns as soon as the page is requested, while it may still be opening. A caller that
        // wants to tap on it has to wait for IsVisible first.
        driver.WaitUntil([&] { return end.IsRequestedOrVisible(); }, "the battle's end");
        return end;
    }
};

TEST_F(PickOpponentJourney, OffersRivalsBetweenSeparatorsAndClosesByItsButton) {
    const int rivals = Arena().Settings().rivalsPerChallenge;
    ASSERT_EQ(static_cast<int>(Page().opponents.size()), rivals);
    // Separators stand only between rivals, so 3 rivals need 2 lines.
    EXPECT_EQ(static_cast<int>(Page().lines.size()), rivals - 1);
    UI_EventRivalBanner* lowest = Page().GetLowestRatingRival();
    ASSERT_NE(lowest, nullptr);
    for (const auto& rival : Page().opponents) EXPECT_LE(lowest->Rating, rival->Rating);

    driver.Tap(Page().closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Page().IsRequestedOrVisible());
    // Looking at the rivals and leaving again costs nothing; energy is spent only when a challenge
    // starts.
    EXPECT_EQ(Level().CurrentEnergy(), 5);
}

// The first challenge has to shut out the second while the page closes. Energy, the recorded
// opponent and the index check together show which challenge counted.
TEST_F(PickOpponentJourney, TwoQuickTapsOnTwoRivalsStartOneBattle) {
    driver.Tap(Page().opponents.at(0)->challenge->GetNode());
    // The second before the page has closed.
    Page().opponents.at(1)->Challenge();
    driver.Wait(0.5f);
    // One challenge takes 1 of the 5 points; a second battle would leave 3.
    EXPECT_EQ(Level().CurrentEnergy(), 4);
    ASSERT_TRUE(Level().LastOpponent().has_value());
    EXPECT_EQ(Level().LastOpponent()->Name(), Page().generatedOpponents.at(0).Name());
    // An index beyond the generated rivals raises an exception rather than choosing some rival.
    EXPECT_THROW(Page().ChallengeOpponent(7), std::out_of_range);
}

} // namespace

namespace {

TEST_F(PickOpponentJourney, AWonChallengeShowsTheOldRatingThenTheNewOneAndUnlocksTheWayOut) {
    // Read before the battle, since the level already holds the new rating when the end page comes
    // up.
    const int before = Level().CurrentRating();
    UIPage_EventBattleEnd& end = WinTheFirstChallenge();
    const int after = Level().CurrentRating();
    ASSERT_GT(after, before);
    EXPECT_EQ(TextOf(end.baseScoreValue), std::to_string(before));
    // The gain is shown with its sign: from 100 to 125 the label reads +25.
    EXPECT_EQ(TextOf(end.addedScoreValue), fmt::format("+{}", after - before));
    // The way out stays locked until the new rating has been shown.
    EXPECT_FALSE(end.closeButton->IsInteractable());
    // One win need not lift the player's rank, so either arrow is accepted, but never the one for
    // a fall.
    EXPECT_TRUE(end.increasedRankArrow->IsActiveSelf() || end.sameRankArrow->IsActiveSelf());
    EXPECT_FALSE(end.decreasedRankArrow->IsActiveSelf());

    driver.Wait(1.5f);
    EXPECT_EQ(TextOf(end.baseScoreValue), std::to_string(after));
    ASSERT_TRUE(end.closeButton->IsInteractable());
    driver.WaitUntil([&] { return end.IsVisible(); }, "the page in full");
    driver.Wait(0.5f);
    driver.Tap(end.closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(end.IsRequestedOrVisible());

    // Back on the tab, whose box counted while it was hidden, the rating agrees with the player's row.
    driver.WaitUntil([] { return Tab().IsVisible(); }, "the arena tab");
    driver.Wait(1.5f);
    EXPECT_EQ(TextOf(Tab().ratingText), std::to_string(after));
    EXPECT_EQ(TextOf(Tab().playerEntry->scoreText), std::to_string(after));
}

TEST_F(PickOpponentJourney, ClosingTheBattlesEndEndsItsWaitForTheNewRating) {
    const int before = Level().CurrentRating();
    UIPage_EventBattleEnd& end = WinTheFirstChallenge();
    // Closes the page while it still shows the old rating, before its delayed change is due.
    end.SetClosed();
    // As long as the previous test waits for the new rating, so a wait that was still running
    // would have changed the label by now.
    driver.Wait(1.5f);
    EXPECT_EQ(TextOf(end.baseScoreValue), std::to_string(before));
    EXPECT_FALSE(end.closeButton->IsInteractable());
}

} // namespace

namespace {

TEST_F(ArenaJourney, AnEndedEventShowsItsRewardPaysItOnceAndTheNextStartsFresh) {
    FinishTheRoll();
    // Takes the energy below its maximum, so the full bar checked at the end can only come from
    // the new event.
    ASSERT_TRUE(Arena().ConsumeEnergy(2));
    int endings = 0;
    // Counts how often the event is completed, which is how a reward paid twice would show.
    Arena().onEventCompleted.AddListener(&Game(), [&] { ++endings; });
    // Kept because the level takes on a new end time when the next event starts.
    const DateTime ended = Level().EndTime();
    // A quest under way, which the next event must not carry over.
    EventQuestController& quests = Game().quests->Event();
    ASSERT_FALSE(quests.ActiveQuests().empty());
    const QuestID underWay = quests.ActiveQuests().front().questID;
    // Sends the quest one step of the first kind of progress it listens for, whatever quest was
    // drawn.
    quests.UpdateQuests({.type = quests.GetAvailableQuestData(underWay)->progressToCheck.at(0)});
    ASSERT_GT(quests.GetQuestState(underWay)->progress, 0);

    driver.AdvanceClock(static_cast<float>((ended - BaseGameController::CurrentTimeUtc()).TotalHours()) + 1);
    UIPage_EndOfEvent& page = *Game().uiController->uiPages->endOfEvent;
    driver.WaitUntil([&] { return page.IsVisible(); }, "the end of the event");
    driver.Wait(0.5f); // shown in full
    ASSERT_TRUE(page.reward.has_value());
    EXPECT_EQ(TextOf(page.playerEntry->rankText), std::to_string(Level().PlayerRank()));
    // Running out of time only opens the page; the event counts as completed when the reward is
    // claimed.
    EXPECT_EQ(endings, 0);
    // The box's info button among them.
    const auto* box = page.entry->GetNode().GetInChildren<UI_OfferEntryLootbox>();
    ASSERT_TRUE(box && OnScreen::Aim(box->infoButton->GetNode()).position);
    // Gathers the controls that are too small across the whole screen and keeps those of this
    // page, so widgets elsewhere cannot fail the test.
    std::vector<std::string> small = OnScreen::SmallControls();
    std::erase_if(small, [](const std::string& control) { return control.find("EndOfEvent") == std::string::npos; });
    EXPECT_THAT(small, testing::IsEmpty());

    driver.Tap(page.claimButton->GetNode());
    // The second before the page has closed; the paid lootbox already covers the button.
    page.Claim();
    driver.Wait(1);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(page.IsRequestedOrVisible());
    // A later end time shows that a new event has begun and not that the old one was merely reset.
    EXPECT_GT(Level().EndTime(), ended);
    EXPECT_FALSE(Level().IsCompleted());
    EXPECT_FALSE(Level().Reward().has_value());
    EXPECT_EQ(Level().CurrentEnergy(), Level().MaxEnergy());
    EXPECT_EQ(Level().RollsCompleted(), 0);

    // The next event's quests are new, and the arena tab shows them.
    ASSERT_FALSE(quests.ActiveQuests().empty());
    for (const QuestState& quest : quests.ActiveQuests()) EXPECT_EQ(quest.progress, 0);
    const UI_QuestVisuals& first = *Game().uiController->hud->topUI->quests->questVisuals.at(0);
    // The cards follow the quest list with a delay, so the test waits for the first to turn active
    // before comparing IDs.
    driver.WaitUntil([&] { return first.CurrentState() == UI_QuestVisuals::QuestVisualState::Active; },
                     "the new event's quests");
    EXPECT_EQ(first.QuestId(), quests.ActiveQuests().front().questID);
    EXPECT_TRUE(first.GetNode().IsActiveInHierarchy());
}

TEST_F(ArenaJourney, AnEventThatEndsUnderAnotherPageShowsItsEndOverIt) {
    UIPageController& pages = *Game().uiController->uiPages;
    pages.OpenJoinDiscord();
    driver.WaitUntil([&] { return pages.joinDiscord->IsVisible(); }, "the invitation");

    driver.AdvanceClock(static_cast<float>((Level().EndTime() - BaseGameController::CurrentTimeUtc()).TotalHours()) +
                        1);
    driver.WaitUntil([&] { return pages.endOfEvent->IsRequestedOrVisible(); }, "the end of the event");
    // The end page goes on the stack above the open page and does not queue behind it, so both
    // stay up and the modal count is 2.
    EXPECT_TRUE(pages.endOfEvent->IsInfoStack());
    EXPECT_TRUE(pages.joinDiscord->IsVisible());
    EXPECT_EQ(pages.GetModalCount(), 2);
}

} // namespace
