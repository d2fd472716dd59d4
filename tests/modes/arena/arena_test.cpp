#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/event_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "tutorial/tutorial_settings.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

namespace {

class ArenaTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        game->GameMode().SetRunState(RunState::Menu);
        game->GameMode().campaignGameMode->SetUnlockedStage(2);
        Step();
        for (int run = 0; run < 2; ++run) {
            ASSERT_FALSE(Arena().IsModeUnlocked());
            game->GameMode().HandleRunLost();
            Step();
        }
        ASSERT_TRUE(Arena().IsModeUnlocked());
        game->GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
        game->UI().MenuButtons().ChangeMenuState(MenuState::Events); // rolls start only from the arena's tab
        Run(0.1f);

        Arena().StartNewRoll();
        UIPage_CharacterSelection& pick = *game->UIPages().characterSelection;
        for (const CardID id : {CardID::C_Knight, CardID::C_Ranger, CardID::C_Wizard}) {
            ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
            for (int frame = 0; frame < 600 && !pick.CanClaimCharacter(); ++frame) Step();
            pick.ObtainCharacter(id, 1); // as a tap on a card does, which closes the page
            Run(0.5f);
        }
        ASSERT_EQ(game->GameMode().RunState(), RunState::Event_EditSetup);
    }

    EventGameMode& Arena() { return *game->GameMode().eventGameMode; }
    ArenaEventLevel& Level() { return Arena().Level(); }

    void Challenge() {
        ASSERT_TRUE(Arena().ConsumeEnergy(1));
        Arena().PlayWorld(Opponent());
        game->World().StartBattle();
    }

    void Win() {
        game->World().WinBattle();
        Run(6); // the victory text shows before the battle is settled, and after
        ASSERT_TRUE(game->GameMode().IsInMenu());
    }

    void Wait(int minutes) {
        platform.Clock().Advance(minutes * 60);
        Run(0.1f);
    }
};

} // namespace

TEST_F(ArenaTest, AWinRaisesTheRatingAndQuittingMidBattleLoses) {
    Challenge();
    Win();
    EXPECT_EQ(Level().CurrentRating(), 100);
    Challenge();
    Relaunch();
    EXPECT_TRUE(game->GameMode().IsInMenu());
    EXPECT_EQ(Level().CurrentRating(), 50);
    EXPECT_EQ(Level().CurrentEnergy(), 3);
    EXPECT_EQ(game->World().pawns->OwnedPawns(), 3);
}

TEST_F(ArenaTest, ChallengesCostEnergyAndThenHardCurrencyUpToTheDailyLimit) {
    game->HardCurrency().Gain(100, "Test");
    EXPECT_EQ(Arena().GetChallengeFormat(true), ChallengeFormat::Energy);
    Arena().ConsumeEnergy(5);
    for (int paid = 0; paid < 5; ++paid) {
        ASSERT_EQ(Arena().GetChallengeFormat(true), ChallengeFormat::HardCurrency);
        Arena().ChallengeForHC(5);
    }
    EXPECT_EQ(Arena().GetChallengeFormat(true), ChallengeFormat::None);
    Wait(75);
    EXPECT_EQ(Level().CurrentEnergy(), 2);
}

TEST_F(ArenaTest, AnEventThatEndsMidBattleWaitsForTheMenuAndRestartsAfresh) {
    int endings = 0;
    Arena().onCompletedEvent.AddListener(game.Get(), [&] { ++endings; });
    Challenge();
    Wait(25 * 60);
    EXPECT_EQ(endings, 0);
    Win();
    ASSERT_EQ(endings, 1);
    EXPECT_GT(Level().LatestRanking().front().score, 200);

    Arena().CompleteEvent();
    Relaunch();
    EXPECT_FALSE(Arena().IsCompleted());
    EXPECT_EQ((Level().EndTime() - Level().StartTime()).TotalHours(), 36);
    EXPECT_EQ(Level().CurrentRating(), 0);
    EXPECT_EQ(Level().CurrentEnergy(), 5);
    EXPECT_EQ(game->World().pawns->OwnedPawns(), 0);
}

TEST_F(ArenaTest, ADifficultyWithoutLevelsStillMakesATeam) {
    game->GameSettings().tutorialSettings->multiplayerEventChallengeRivals.difficultySettings.commonLevel = {0, 0};
    Arena().PlayWorld(Opponent());
    EXPECT_EQ(Level().EnemyUnits().size(), 2u);
}

// Without energy the arena could never be played again, and a field too large for any screen would take all memory.
TEST_F(ArenaTest, ARemoteRecordThatCouldStopTheArenaIsRefused) {
    const EventGameModeRemoteConfigData authored = EventGameModeRemoteSettings().data;
    ASSERT_TRUE(authored.SanityCheck());
    using Settings = EventGameModeRemoteSettingsData;
    const struct {
        const char* name;
        std::function<void(Settings&)> damage;
        bool accepted;
    } cases[] = {
        {"authored", [](Settings&) {}, true},
        {"no recharge interval", [](Settings& record) { record.energy->rechargeInterval = {}; }, false},
        {"negative roll interval",
         [](Settings& record) { record.rolls->characterRollIntervals.push_back(TimeSpan::FromHours(-1)); }, false},
        {"one energy", [](Settings& record) { record.energy->maxEnergy = 1; }, true},
        {"no energy", [](Settings& record) { record.energy->maxEnergy = 0; }, false},
        {"least energy", [](Settings& record) { record.energy->maxEnergy = INT_MIN; }, false},
        {"smallest field", [](Settings& record) { record.gridSizeX = 2, record.gridSizeY = 1; }, true},
        {"largest field", [](Settings& record) { record.gridSizeX = record.gridSizeY = 32; }, true},
        {"one column", [](Settings& record) { record.gridSizeX = 1; }, false},
        {"no rows", [](Settings& record) { record.gridSizeY = 0; }, false},
        {"too wide", [](Settings& record) { record.gridSizeX = 33; }, false},
        {"too high", [](Settings& record) { record.gridSizeY = 50000; }, false},
    };
    for (const auto& [name, damage, accepted] : cases) {
        SCOPED_TRACE(name);
        EventGameModeRemoteConfigData record = DeepCopy(authored);
        damage(*record.remoteSettings);
        EXPECT_EQ(record.SanityCheck(), accepted);
    }
}

// Spent energy never goes below nothing, so such a save is damaged; it must not overflow what is missing.
TEST_F(ArenaTest, AnEnergyBelowNothingIsReadAsNoneAndRefillsUpToTheMost) {
    EventGameModeRemoteConfigData served = DeepCopy(EventGameModeRemoteSettings().data);
    served.remoteSettings->energy->maxEnergy = INT_MAX;
    platform.RemoteConfig().served[served.FieldName()] = ToJson(served);
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    KillWithSaved<ArenaEventLevelState>(slot, [](ArenaEventLevelState& saved) { saved.currentEnergy = -1; });
    Step();
    ASSERT_EQ(Level().MaxEnergy(), INT_MAX);
    EXPECT_EQ(Level().CurrentEnergy(), 0);
    EXPECT_TRUE(Arena().GainEnergy(2));
    EXPECT_EQ(Level().CurrentEnergy(), 2);
}

TEST_F(ArenaTest, ARechargeOfCenturiesNeverFillsTheEnergyAndStopsNothing) {
    auto& energy = *game->GameSettings().eventGameMode->remotableSettings.energy;
    energy.rechargeInterval = TimeSpan::FromDays(900.0 * 366);
    energy.maxEnergy = 20; // eighteen thousand years to wait
    ASSERT_TRUE(Arena().ConsumeEnergy(2));
    game->GameMode().SetRunState(RunState::Menu);
    Wait(60);
    EXPECT_EQ(Level().CurrentEnergy(), 3);
}

// A damaged save may hold the last date there is: it launches, and the waits from it begin now, as from any saved
// time after now, in the arena and beside it.
TEST_F(ArenaTest, ASaveDatedOnTheLastDayStillLaunchesAndItsWaitsBeginNow) {
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    KillWithSaved<ArenaEventLevelState>(slot, [](ArenaEventLevelState& saved) {
        saved.lastRoll = saved.lastEnergyRecharge = DateTime::MaxValue();
        saved.currentEnergy = 0;
    });
    Wait(60);
    const DateTime now = BaseGameController::CurrentTimeUtc();
    EXPECT_LE(Level().LastRoll(), now);
    EXPECT_LE(Level().LastEnergyRecharge(), now);
    EXPECT_LT(Level().TimeUntilNextRecharge(), DateTime::MaxValue());
    game->GameMode().SetRunState(RunState::Menu);
    game->GameMode().SwitchGameModes(GameModeType::Campaign);
    Wait(60);
    EXPECT_TRUE(game->GameMode().CampaignActive());
    // Two hours on, the roll's wait is over and the energy's, of five half-hours, is not.
    EXPECT_TRUE(Arena().CanStartNewRoll());
    EXPECT_FALSE(Arena().HasMaxEnergy());
}

TEST_F(ArenaTest, CampaignProgressAtTheLimitOfAnIntUnlocksTheArena) {
    const EventGameModeSettings& settings = *game->GameSettings().eventGameMode;
    EXPECT_TRUE(settings.CanUnlockEventMode(INT_MAX, INT_MAX));
    EXPECT_FALSE(settings.CanUnlockEventMode(INT_MIN, INT_MIN));
}

TEST_F(ArenaTest, SavedRollCountsAtTheLimitsOfAnIntStayThere) {
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    KillWithSaved<ArenaEventLevelState>(slot, [](ArenaEventLevelState& saved) {
        saved.lastHardCurrencyRoll = BaseGameController::CurrentTimeUtc();
        saved.hardCurrencyRolls = INT_MAX;
        saved.rollsCompleted = INT_MIN;
    });
    Level().CountHCRoll();
    EXPECT_EQ(Level().HCRollsDone(), INT_MAX);
    const auto& intervals = game->GameSettings().eventGameMode->remotableSettings.rolls->characterRollIntervals;
    EXPECT_EQ(game->GameSettings().eventGameMode->GetRollInterval(INT_MIN), intervals.front().Span());
}

TEST_F(ArenaTest, AnEndedEventWaitsUntilItsFinishedQuestsAreClaimed) {
    int endings = 0;
    Arena().onCompletedEvent.AddListener(game.Get(), [&] { ++endings; });
    game->GameMode().SetRunState(RunState::Menu); // the set-up is confirmed
    EventQuestController& quests = game->Quests().Event();
    ASSERT_FALSE(quests.ActiveQuests().empty());
    quests.CheatCompleteQuests();
    Wait(25 * 60);
    ASSERT_TRUE(Arena().IsCompleted());
    EXPECT_EQ(endings, 0);

    while (!quests.ActiveQuests().empty()) {
        ASSERT_TRUE(quests.TryCompleteQuest(quests.ActiveQuests().front().questID, nullptr));
    }
    Run(0.1f);
    ASSERT_EQ(endings, 1);

    const int boxes = game->Lootboxes().LootboxQueueCount();
    Arena().CompleteEvent();
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), boxes + 1) << "the reward of the player's place";
    EXPECT_FALSE(Arena().IsCompleted());
}

TEST_F(ArenaTest, RivalsAreOfferedFromThoseNearestThePlayersRating) {
    const auto distance = [&](const EventMode::Contestant* rival) {
        return std::abs(rival->score - static_cast<float>(Level().CurrentRating()));
    };
    const ArenaEventLevel::Rivals closest = Level().GetClosestContestants(10);
    ASSERT_EQ(closest.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(closest, {}, distance));
    EXPECT_TRUE(std::ranges::none_of(closest, &EventMode::Contestant::isPlayer));

    for (const EventMode::Contestant* rival : Level().GetRandomContestants(3)) {
        EXPECT_EQ(std::ranges::count(closest, rival), 1) << rival->name;
    }

    EXPECT_EQ(Level().GetClosestContestants(60).size(), 49u);
    EXPECT_THAT(
        TakeLoggedErrors(),
        testing::ElementsAre(testing::HasSubstr("Unable to take 60 contestants, total contestant count is only 50")));
}

TEST_F(ArenaTest, ARechargeThatFillsTheEnergyStartsTheNextCountAheadOfNow) {
    ASSERT_TRUE(Arena().ConsumeEnergy(1));
    Wait(35);
    EXPECT_EQ(Level().CurrentEnergy(), 5);
    EXPECT_NEAR((Level().LastEnergyRecharge() - BaseGameController::CurrentTimeUtc()).TotalMinutes(), 30, 0.1);
    EXPECT_FALSE(Arena().GainEnergy(3));
    EXPECT_EQ(Level().CurrentEnergy(), 5);
}

// A clock set millennia ahead: the count that begins as many recharges after now would lie past the last date there
// is, and stops at it.
TEST_F(ArenaTest, ARechargeOfMillenniaFillsTheEnergyAndStartsTheNextCountAtTheLastDate) {
    ASSERT_TRUE(Arena().ConsumeEnergy(1));
    platform.Clock().Advance(TimeSpan::FromDays(5000 * 365.0).TotalSeconds()); // to the year 7025
    Run(0.1f);
    EXPECT_EQ(Level().CurrentEnergy(), 5);
    EXPECT_EQ(Level().LastEnergyRecharge(), DateTime::MaxValue());
}

TEST_F(ArenaTest, ANewEventIsNotOverwrittenByTheEndedOneThatTheLevelHeld) {
    const LevelStateId slot = Level().LoadedId();
    ASSERT_NE(slot, LevelStateId::None);
    Level().SetBattlesPlayed(7); // the ended event has changes of its own that are not saved yet
    const DateTime start = BaseGameController::CurrentTimeUtc();
    Level().Create({slot, start, TimeSpan::FromHours(36), Arena().Settings().world.aiSettings});
    Root().SaveData(); // the root's save, as one between the event's end and the load of the next

    const auto stored = Level().LoadStateData(slot);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->battlesPlayed, 0);
    EXPECT_EQ(stored->startTime, start);
    EXPECT_EQ(Level().BattlesPlayed(), 0);
}

// Rivals checked on a clock set ahead past the event's end had played only up to the end: the days after it were
// never played. Once the clock is set right they must not all be played at once, nor at all, since the event stays
// over.
TEST_F(ArenaTest, RivalsCheckedPastTheEndOnAClockAheadPlayNoneOfTheDaysAfterIt) {
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    for (const double endInDays : {2.0, -1.0}) {
        SCOPED_TRACE(endInDays > 0 ? "the end lies ahead again" : "the end has passed");
        KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& saved) {
            const DateTime now = BaseGameController::CurrentTimeUtc();
            saved.startTime = now.ClampedPlus(-TimeSpan::FromDays(3));
            saved.endTime = now.ClampedPlus(TimeSpan::FromDays(endInDays));
            for (EventMode::Contestant& rival : saved.contestants) {
                if (rival.isPlayer) continue;
                rival.lastCheck = now.ClampedPlus(TimeSpan::FromDays(50));
                rival.sessions = {{saved.endTime.ClampedPlus(TimeSpan::FromHours(1)), 5}};
                rival.nextSessionStart = saved.endTime.ClampedPlus(TimeSpan::FromDays(1));
            }
        });
        const DateTime now = BaseGameController::CurrentTimeUtc();
        const DateTime playedUpTo = std::min(now, Level().EndTime());
        std::vector<float> scores;
        for (const EventMode::Contestant& rival : Level().Contestants()) {
            scores.push_back(rival.score);
            if (rival.isPlayer) continue;
            EXPECT_LE(rival.lastCheck, std::max(now, Level().EndTime())); // checked up to the end at most
            ASSERT_EQ(rival.sessions.size(), 1u);
            EXPECT_GT(rival.sessions.front().start, playedUpTo);
            EXPECT_GT(rival.nextSessionStart, playedUpTo);
        }
        EXPECT_TRUE(Arena().IsCompleted());
        Wait(2);
        Level().UpdateContestants();
        for (std::size_t i = 0; i < scores.size(); ++i)
            EXPECT_EQ(Level().Contestants()[i].score, scores[i]) << "contestant " << Level().Contestants()[i].id;
    }
}

// The game's clock moves back only at a start, so each move is a relaunch. A set-back gives the rivals no session that
// a steady clock would not: on the same seed, a clock moved back and forth ends the event with the board of a clock
// that made only its forward moves. An event seen over stays over, with its board and its reward, whatever the clock.
TEST_F(ArenaTest, AClockSetBackGivesTheRivalsNoMorePlayAndReopensNoEndedEvent) {
    game->GameMode().SetRunState(RunState::Menu);
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    ArenaEventLevelState saved;
    KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& state) {
        std::ranges::find_if(state.contestants, &EventMode::Contestant::isPlayer)->score = 440;
        saved = state;
    });
    const DateTime start = BaseGameController::CurrentTimeUtc();
    const DateTime end = Level().EndTime();
    const DateTime over = end.AddHours(1);
    ASSERT_NEAR((end - start).TotalHours(), 24, 0.1);

    const auto relaunchAt = [&](DateTime when) {
        platform.Clock().utc = when.Ticks();
        Relaunch();
        Run(0.1f);
    };
    // From the saved event, relaunches at each of the hours after its start, then once it is over.
    const auto finalBoard = [&](std::initializer_list<double> hours) {
        platform.Clock().utc = start.Ticks();
        KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& state) { state = saved; });
        for (const double hour : hours) relaunchAt(start.AddHours(hour));
        relaunchAt(over);
        EXPECT_TRUE(Arena().IsCompleted());
        return ToJson(Level().LatestRanking());
    };
    const std::string steady = finalBoard({8});
    const struct {
        const char* name;
        std::initializer_list<double> hours;
    } setBacks[] = {
        {"back and forth within the event", {8, 0, 8, 0, 8}},
        {"back to before its start", {8, -4, 4}},
    };
    for (const auto& [name, hours] : setBacks) EXPECT_EQ(finalBoard(hours), steady) << name;

    const std::string board = ToJson(Level().LatestRanking());
    const int place = Level().PlayerRank();
    const std::string reward = ToJson(Level().Reward());
    ASSERT_NE(reward, "null");
    for (const double hours : {-12.0, -30.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << hours << " hours from past the end");
        relaunchAt(over.AddHours(hours));
        EXPECT_TRUE(Arena().IsCompleted());
        EXPECT_EQ(ToJson(Level().LatestRanking()), board);
        EXPECT_EQ(Level().PlayerRank(), place);
        EXPECT_EQ(ToJson(Level().Reward()), reward);
    }
}

// An event keeps the start and end it was made with, whatever the clock does. A clock set back, to before the start or
// from past the end, and put right again leaves the player the time, points and place of a steady clock, and the
// rivals the board of a clock that made only the forward moves; an ended event stays ended with its board and reward.
TEST_F(ArenaTest, AClockMovedEitherWayNeverMovesTheEvent) {
    game->GameMode().SetRunState(RunState::Menu);
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    ArenaEventLevelState saved;
    KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& state) {
        std::ranges::find_if(state.contestants, &EventMode::Contestant::isPlayer)->score = 440;
        saved = state;
    });
    const DateTime start = saved.startTime;
    const DateTime end = saved.endTime;
    ASSERT_NEAR((end - start).TotalHours(), 24, 0.1);

    struct Seen {
        bool completed;
        double hoursLeft; // as the screens count them down
        int rating, place;
        std::string board, reward;
    };
    // From the saved event, a launch at each of the hours after its start.
    const auto play = [&](std::initializer_list<double> hours) {
        platform.Clock().utc = start.Ticks();
        KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& state) { state = saved; });
        for (const double hour : hours) {
            platform.Clock().utc = start.AddHours(hour).Ticks();
            Relaunch();
            Run(0.1f);
            EXPECT_EQ(Level().StartTime(), start) << "at " << hour << " hours";
            EXPECT_EQ(Level().EndTime(), end) << "at " << hour << " hours";
        }
        const double hoursLeft = (Level().ShownEndTime() - BaseGameController::CurrentTimeUtc()).TotalHours();
        return Seen{Arena().IsCompleted(), std::max(hoursLeft, 0.0),        Level().CurrentRating(),
                    Level().PlayerRank(),  ToJson(Level().LatestRanking()), ToJson(Level().Reward())};
    };
    const struct {
        const char* name;
        std::initializer_list<double> hours, steady;
    } paths[] = {
        {"set back within the event", {8, 2, 8, 12}, {8, 12}},
        {"set back to before its start, and put right", {2.5, -69.5, 2.5}, {2.5}},
        {"set back to before its start, then on within it", {8, -4, 4, 12}, {8, 12}},
        {"set back from past its end", {25, 10}, {25}},
        {"set back from past its end to before its start, and put right", {25, -10, 25}, {25}},
        {"set forward past its end, then back within it", {30, 4, 12}, {30}},
    };
    for (const auto& [name, hours, steady] : paths) {
        SCOPED_TRACE(name);
        const Seen expected = play(steady);
        ASSERT_EQ(expected.rating, 440);
        const Seen seen = play(hours);
        EXPECT_EQ(seen.completed, expected.completed);
        EXPECT_NEAR(seen.hoursLeft, expected.hoursLeft, 0.01);
        EXPECT_EQ(seen.rating, expected.rating);
        EXPECT_EQ(seen.place, expected.place);
        EXPECT_EQ(seen.board, expected.board);
        EXPECT_EQ(seen.reward, expected.reward);
    }
}

// The end of an event may pass while the campaign is played, or while the arena's run is at a step other than its
// menu. Seen then, the event is over with the board its rivals reach at the end: a clock set back afterwards neither
// reopens it nor plays its rivals' sessions anew.
TEST_F(ArenaTest, AnEventThatEndsAwayFromTheArenasMenuStaysOverOnAClockSetBack) {
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    Root().SaveData();
    const ArenaEventLevelState saved = Level().State();
    const DateTime start = BaseGameController::CurrentTimeUtc();
    const DateTime end = Level().EndTime();
    const auto relaunchAt = [&](DateTime when) {
        platform.Clock().utc = when.Ticks();
        Relaunch();
        Run(0.1f);
    };
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"the arena's team being set up", [] {}},
        {"the campaign being played",
         [&] {
             platform.Clock().utc = start.Ticks();
             KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& state) { state = saved; });
             game->GameMode().SetRunState(RunState::Menu);
             game->GameMode().SwitchGameModes(GameModeType::Campaign);
         }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        leave();
        platform.Clock().utc = end.AddHours(1).Ticks();
        Run(0.1f);
        relaunchAt(end.AddHours(-12));
        game->GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
        Run(0.1f);
        ASSERT_TRUE(Arena().IsCompleted());
        for (const EventMode::Contestant& rival : Level().Contestants()) {
            if (rival.isPlayer) continue;
            ASSERT_FALSE(rival.sessions.empty()) << rival.name;
            EXPECT_GT(rival.sessions.front().start, end) << rival.name << " left sessions of the event unplayed";
        }
        const std::string board = ToJson(Level().LatestRanking());
        const std::string reward = ToJson(Level().Reward());
        relaunchAt(end.AddHours(1));
        EXPECT_TRUE(Arena().IsCompleted());
        EXPECT_EQ(ToJson(Level().LatestRanking()), board);
        EXPECT_EQ(ToJson(Level().Reward()), reward);
    }
}

// A count that wrapped would lock the arena again (no event started), soften its battles as for a newcomer, and
// open the day's energy videos anew.
TEST_F(ArenaTest, SavedCountsAtTheirLimitsStayThere) {
    constexpr unsigned most = std::numeric_limits<unsigned>::max();
    KillWithSaved<EventGameModeState>("GameMode_Event", [](EventGameModeState& saved) {
        saved.battlesStarted = saved.totalStarted = saved.totalCompleted = most;
        saved.totalEventBattlesStarted = saved.numOfEnergyRvUsed = INT_MAX;
        saved.lastUsedEnergyRvDay = BaseGameController::CurrentTimeUtc().DayOfYear();
    });
    game->GameMode().SetRunState(RunState::Menu);
    Challenge();
    Win();
    Arena().OnUsedEnergyRv();
    Arena().CompleteEvent();
    Relaunch();
    const EventGameModeState& counts = Arena().State();
    EXPECT_TRUE(Arena().IsModeUnlocked());
    EXPECT_EQ(counts.battlesStarted, most);
    EXPECT_EQ(counts.totalStarted, most);
    EXPECT_EQ(counts.totalCompleted, most);
    EXPECT_EQ(counts.totalEventBattlesStarted, INT_MAX);
    EXPECT_EQ(counts.numOfEnergyRvUsed, INT_MAX);
    EXPECT_TRUE(Arena().HasCollectedMaxGiftBoxes());
}

// One damaged date must not have the rivals catch up on days from before their event: planned one by one from the
// first date there is, they would take minutes at the next update, and score as for centuries of play.
TEST_F(ArenaTest, NoRivalCatchesUpOnDaysFromBeforeItsEvent) {
    game->GameMode().SetRunState(RunState::Menu);
    game->GameMode().SwitchGameModes(GameModeType::Campaign); // so that no launch has the rivals play
    const std::string slot = std::to_string(static_cast<int>(LevelStateId::Event_Slot0));
    ArenaEventLevelState kept;
    KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& saved) { kept = saved; });
    const struct {
        const char* name;
        std::function<void(ArenaEventLevelState&)> damage;
    } cases[] = {
        {"an event dated far ahead of its rivals",
         [](ArenaEventLevelState& saved) {
             saved.startTime = DateTime(9000, 1, 1, 0, 0, 0);
             saved.endTime = saved.startTime.AddDays(1);
         }},
        {"days planned from the first date",
         [](ArenaEventLevelState& saved) {
             for (EventMode::Contestant& rival : saved.contestants) {
                 rival.nextSessionStart = DateTime::MinValue();
                 rival.sessions.clear();
             }
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        KillWithSaved<ArenaEventLevelState>(slot, [&](ArenaEventLevelState& saved) {
            saved = kept;
            damage(saved);
        });
        const std::optional<ArenaEventLevelState> loaded = Level().LoadStateData(LevelStateId::Event_Slot0);
        ASSERT_TRUE(loaded);
        for (const EventMode::Contestant& rival : loaded->contestants) {
            if (rival.isPlayer) continue;
            ASSERT_GE(rival.nextSessionStart, loaded->startTime) << rival.name;
        }
    }
    // The last of them is played as the sessions of a day that were left and those of the next day at most.
    game->GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
    Run(0.1f);
    int mostGained = 0;
    for (const auto& rate : game->GameSettings().eventGameMode->rating.battleRates)
        mostGained = std::max(mostGained, rate.onWin);
    for (std::size_t i = 1; i < kept.contestants.size(); ++i) {
        const EventMode::ContestantBehaviour& behaviour = *kept.contestants[i].behaviour;
        const int runs = std::max(behaviour.firstDaySessions->runs.max, behaviour.dailySessions->runs.max);
        EXPECT_LE(Level().Contestants()[i].score, kept.contestants[i].score + static_cast<float>(2 * runs * mostGained))
            << Level().Contestants()[i].name;
    }
}
