/*
 * Plays the start of the arena event against a running game: rolling heroes, confirming the team,
 * claiming a quest and fighting a first challenge. Each test launches its own driver and enters
 * the arena, then moves on by taps and timed waits and reads the result from the controllers and
 * pages under GameController::Current(). The two kill tests and the ended-event test stop the game
 * midway and check that the saved state comes back. After such a stop the game must be looked up
 * again, which is why several tests use small lambdas in place of stored references.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "battle/grid/dynamic_grid.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/arena.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "engine/ui/place.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/pick_opponent_page.h"
#include "ui/cards/stats_card.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/ui_controller.h"

namespace {

// Rolls the heroes, takes the first of each pick and confirms the team, all by taps.
void RollAndConfirmTheTeam(Driver& driver) {
    GameModeController& modes = GameController::Current()->GameMode();
    UIPageController& pages = *GameController::Current()->uiController->uiPages;
    driver.TapWhenReady("ROLL HEROES");
    // The number of picks is not fixed here: the loop follows the run state, and the limit of 20
    // turns a roll that never finishes into a failure rather than an endless test.
    for (int picks = 0; modes.RunState() != RunState::Event_EditSetup; ++picks) {
        // A fatal assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_LT(picks, 20) << "the rolls do not end";
        // Three things can follow a tap: the rolls are over, the bench has no room for the hero,
        // or another pick is ready. A pick counts only once a character can be claimed, since a
        // tap on a page that is still opening would be lost to the loop.
        const auto next = [&] {
            return modes.RunState() == RunState::Event_EditSetup || pages.benchFull->IsVisible() ||
                   (pages.characterSelection->IsVisible() && pages.characterSelection->CanClaimCharacter());
        };
        driver.WaitUntil(next, "a pick or the set-up", 10);
        // The bench page is tested first because it must be answered before the rolls can go on.
        // Discarding gives up the rolled hero and leaves the placed team as it is.
        if (pages.benchFull->IsVisible()) {
            driver.Tap("Discard");
        } else if (modes.RunState() != RunState::Event_EditSetup) {
            driver.Tap("Card 1");
        }
        // Gives the tapped page time to react before the loop reads the run state again.
        driver.Wait(0.5f);
    }
    driver.Wait(1);
    driver.TapWhenReady("Confirm");
    driver.WaitUntil([&] { return modes.RunState() == RunState::Menu; }, "the menu");
}

// The arena's heroes are rolled and placed, the team is confirmed, and the tab it returns to pays a finished quest.
TEST(ArenaSetupJourney, ConfirmingTheTeamReturnsToTheEventsWhereADoneQuestIsClaimed) {
    Driver driver;
    driver.Launch();
    EventGameMode& arena = EnterArena(driver);
    GameController& game = *GameController::Current();

    // Without the wrapper a failed roll would only return from the helper, and the checks below
    // would run on a half-made team.
    ASSERT_NO_FATAL_FAILURE(RollAndConfirmTheTeam(driver));
    driver.Wait(1.5f);
    EXPECT_EQ(game.uiController->MenuButtons().MenuState(), MenuState::Events);
    EXPECT_TRUE(game.uiController->mainMenu->eventsMenu->IsVisible());

    EventQuestController& quests = game.quests->Event();
    ASSERT_FALSE(quests.ActiveQuests().empty());
    // The ID is copied, because claiming changes the list that the front element belongs to.
    const QuestID done = quests.ActiveQuests().front().questID;
    quests.CheatCompleteQuests();
    // Raised by hand so that the quest cards listen to the new progress before the test looks for
    // the claim button.
    quests.onActiveQuestsChanged.Invoke();
    driver.Wait(1);
    UI_QuestVisuals* card = game.uiController->hud->topUI->quests->GetQuestVisual(done);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->CurrentState(), UI_QuestVisuals::QuestVisualState::Complete);
    driver.Tap(card->claimButton->GetNode());
    driver.Wait(1.5f);
    // The same quest ID may be drawn again, so finding it is no failure in itself. Only the ID
    // together with full progress is: with a goal of 3, a new quest at 0 passes and the old one at
    // 3 fails.
    EXPECT_TRUE(std::ranges::none_of(quests.ActiveQuests(), [&](const QuestState& quest) {
        return quest.questID == done && quest.progress >= quest.goal;
    })) << "the quest was paid and replaced";
    EXPECT_TRUE(arena.IsActive());
}

// The kill falls between the tap on the second pick and the moment its hero is placed. The save
// must then hold the state from before that tap: the same cards on offer, one completed roll and
// the same number of pawns.
TEST(ArenaSetupJourney, AKillWhileThePickClosesOffersTheSameRollCountedOnce) {
    Driver driver;
    driver.Launch();
    EnterArena(driver);
    // Looked up at each call, so the same lambda serves the game before the kill and the one that
    // is started after it.
    const auto arena = [] { return GameController::Current()->GameMode().eventGameMode; };
    const auto pick = [] { return GameController::Current()->uiController->uiPages->characterSelection; };
    driver.TapWhenReady("ROLL HEROES");
    driver.WaitUntil([&] { return pick()->IsVisible() && pick()->CanClaimCharacter(); }, "the first pick");
    driver.Tap("Card 1");
    driver.WaitUntil([&] { return pick()->IsVisible() && pick()->CanClaimCharacter(); }, "the second pick", 10);
    // Offer, roll count and pawn count are taken while the second pick is open, and kept as values
    // that outlive the killed game.
    const std::vector<CardID> offered = arena()->SelectPawnOptions();
    const int picked = arena()->Level().RollsCompleted();
    const std::size_t placed = arena()->World().pawns->ActivePlayerPawnCount();
    ASSERT_EQ(picked, 1);

    // No wait follows this tap, so the game goes to the background while the page is still
    // closing.
    driver.Tap("Card 1");
    driver.Background(); // saves
    // Proves that the save came before the hero was placed; otherwise the comparison after the
    // restart would test nothing.
    ASSERT_EQ(arena()->World().pawns->ActivePlayerPawnCount(), placed) << "the hero comes once the page has closed";
    driver.Kill();
    driver.WaitForGame();
    driver.WaitUntil([&] { return pick()->IsVisible(); }, "the same pick", 10);
    EXPECT_EQ(arena()->SelectPawnOptions(), offered);
    // Still 1: neither the interrupted tap nor the pick offered again has been counted as a second
    // roll.
    EXPECT_EQ(arena()->Level().RollsCompleted(), picked);
    EXPECT_EQ(arena()->World().pawns->ActivePlayerPawnCount(), placed);
}

// With board and bench full, a picked hero waits for the bench-full page. The kill falls after the
// hero is recorded as waiting and before that page opens, and the restarted game must still ask
// about the same hero.
TEST(ArenaSetupJourney, AKillBeforeTheBenchFullPageOpensKeepsTheRolledHeroAndTheRollsGoOn) {
    Driver driver;
    driver.Launch();
    EnterArena(driver);
    const auto arena = [] { return GameController::Current()->GameMode().eventGameMode; };
    const auto pages = [] { return GameController::Current()->uiController->uiPages; };
    // This reference belongs to the game before the kill and is used only to fill the board below.
    PawnsController& pawns = *arena()->World().pawns;
    // Six cards at two star levels give twelve different pairs, so no pair is spawned twice.
    for (const int stars : {2, 3}) {
        for (const CardID id : {CardID::C_Swordfighter, CardID::C_Crossbow, CardID::C_Wizard, CardID::C_Rogue,
                                CardID::C_Ranger, CardID::C_Knight}) {
            // The break leaves only the inner loop. The next star level meets the same condition
            // before its first spawn and ends at once, so nothing is added beyond a full board and
            // bench.
            if (pawns.IsAtUnitLimit() && pawns.BenchedPlayerPawnCount() >= arena()->World().grid->BenchSpots()) break;
            pawns.SpawnPlayerPawn(id, stars, true);
        }
    }
    driver.TapWhenReady("ROLL HEROES");
    driver.WaitUntil(
        [&] { return pages()->characterSelection->IsVisible() && pages()->characterSelection->CanClaimCharacter(); },
        "the first pick");
    // Read before the tap, while the button still shows the card that is about to be picked.
    const CardID picked = pages()->characterSelection->buttons[0]->GetCardID();
    driver.Tap("Card 1");
    // Steps single frames and stops at the first one in which the rolled hero is waiting. A timed
    // wait would run past the short gap before the page opens.
    for (int frame = 0; frame < 600 && !arena()->GameMode().GetBenchFullRolledHero(); ++frame) driver.Step();
    ASSERT_TRUE(arena()->GameMode().GetBenchFullRolledHero());
    ASSERT_NE(arena()->GameMode().RunState(), RunState::DeletePawn) << "the page opens a frame later";
    driver.Background(); // saves
    driver.Kill();

    driver.WaitForGame();
    driver.WaitUntil([&] { return pages()->benchFull->IsVisible(); }, "the bench-full page", 10);
    EXPECT_EQ(pages()->benchFull->RolledHero()->id, picked);
    // The first pick was counted before the kill, and loading the save must not count it again.
    EXPECT_EQ(arena()->Level().RollsCompleted(), 1);
    driver.Tap("Discard");
    driver.WaitUntil([&] { return pages()->characterSelection->IsVisible(); }, "the next pick", 10);
    // Discarding the hero brings up the next pick but is not a roll of its own, so the count stays
    // at 1.
    EXPECT_EQ(arena()->Level().RollsCompleted(), 1);
}

// The bot rolls, confirms, picks a rival and sees the battle to its end, all by taps, and pays in energy alone.
TEST(ArenaSetupJourney, ThePlayerFightsAChallengeByTapsWithoutSpendingGems) {
    Driver driver;
    driver.Launch();
    EventGameMode& arena = EnterArena(driver);
    GameController& game = *GameController::Current();
    // Compared as a total spent rather than a balance, so gems earned on the way cannot hide a
    // purchase.
    const std::int64_t gemsSpent = game.currencies->HardCurrency().Spent();
    const int energy = arena.Level().CurrentEnergy();

    Player player(driver);
    // The predicate reads the player's own tally of battles. On a timeout the open pages and the
    // screen's contents are printed to show where the player got stuck.
    ASSERT_TRUE(player.PlayUntil([&] { return player.SideFigures().arenaBattles == 1; }, 5 * 60))
        << DescribePages() << OnScreen::Dump();
    // Either result will do, as the test asks for one finished battle and not for a win.
    EXPECT_EQ(arena.Level().BattlesWon() + arena.Level().BattlesLost(), 1);
    EXPECT_EQ(player.SideFigures().arenaWins, arena.Level().BattlesWon());
    // One challenge was paid for: with 5 energy and a price of 1, 4 must remain.
    EXPECT_EQ(arena.Level().CurrentEnergy(), energy - arena.Settings().energy.challengePrice);
    EXPECT_EQ(game.currencies->HardCurrency().Spent(), gemsSpent);
    EXPECT_FALSE(game.uiController->uiPages->eventBattleEnd->IsRequestedOrVisible());
}

// An event whose time ran out while a quest waited to be claimed stays open, and after a restart or a visit to the
// worlds its team is back on the board, so that a challenge still has heroes to start with.
TEST(ArenaSetupJourney, AnEndedEventWaitingForItsQuestsKeepsItsTeamOnTheBoard) {
    Driver driver;
    driver.Launch();
    EventGameMode& arena = EnterArena(driver);
    ASSERT_NO_FATAL_FAILURE(RollAndConfirmTheTeam(driver));
    GameController& game = *GameController::Current();
    // Counts board and bench together, so a hero moved between the two does not change the result.
    // It asks for the current game each time and so works on both sides of the restart.
    const auto team = [] {
        const WorldController& world = GameController::Current()->GameMode().eventGameMode->World();
        return world.pawns->ActivePlayerPawnCount() + world.pawns->BenchedPlayerPawnCount();
    };
    const int placed = team();
    ASSERT_GT(placed, 0);
    game.quests->Event().CheatCompleteQuests();
    game.quests->Event().onActiveQuestsChanged.Invoke();
    // The hours left plus one put the clock an hour past the end: with 48 hours left it moves 49.
    driver.AdvanceClock(
        static_cast<float>((arena.Level().EndTime() - BaseGameController::CurrentTimeUtc()).TotalHours()) + 1);
    driver.Wait(1);
    ASSERT_TRUE(arena.IsCompleted());
    ASSERT_FALSE(game.uiController->uiPages->endOfEvent->IsRequestedOrVisible()) << "the quests hold the end back";

    driver.Restart();
    driver.WaitForGame();
    // The references taken before the restart belong to the earlier game, so everything below goes
    // through these new ones.
    GameController& again = *GameController::Current();
    EventGameMode& reloaded = *again.GameMode().eventGameMode;
    ASSERT_TRUE(again.GameMode().EventActive());
    ASSERT_TRUE(reloaded.IsCompleted());
    // An ended event with quests still to claim comes back in the menu, not in the set-up, so the
    // team has to be restored without being confirmed again.
    EXPECT_EQ(again.GameMode().RunState(), RunState::Menu);
    EXPECT_EQ(team(), placed);

    // To the worlds and back, as the bottom bar switches, which puts the event's board away and sets it up again.
    again.GameMode().SwitchGameModes(GameModeType::Campaign);
    driver.Wait(0.5f);
    again.GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
    driver.Wait(0.5f);
    EXPECT_EQ(team(), placed);

    UIPage_EventPickOpponent& rivals = *again.uiController->uiPages->eventPickOpponent;
    driver.Tap(again.uiController->mainMenu->eventsMenu->challenge->challengeButton->GetNode());
    driver.WaitUntil([&] { return rivals.IsVisible(); }, "the rivals");
    driver.Wait(0.5f);
    driver.Tap(rivals.opponents.at(0)->challenge->GetNode());
    driver.WaitUntil([&] { return again.GameMode().RunState() == RunState::PreparingForBattle; }, "the preparation");
    EXPECT_EQ(team(), placed);
    // The button's node exists before it is shown, hence the wait for it to be active in the
    // hierarchy before the tap.
    Node& start = again.uiController->hud->battlePrepUI->startBattleButton->enabledButton->GetNode();
    driver.WaitUntil([&] { return start.IsActiveInHierarchy(); }, "the start button");
    driver.Tap(start);
    driver.WaitUntil([&] { return again.GameMode().RunState() == RunState::Battle; }, "the battle");
}

} // namespace
