/*
 * Checks the arithmetic of the arena event's settings on objects built by hand, with no game
 * launched. The tests fill in little more than the fields a call reads and compare the result with
 * values worked out by hand at the edges: shared range bounds, exact minimums, empty tables and
 * zero counts. Where a method reports through the log instead of a return value, its messages are
 * captured and compared, so rewording one breaks a test here.
 */
#include "modes/arena/event_settings.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using EventSettingsTest = EngineTest;
using RatingSettings = EventGameModeSettings::RatingSettings;

RatingSettings::RatingRank Rank(EventRankType rank, int minimum) {
    RatingSettings::RatingRank row;
    row.rank = rank;
    row.minimumRating = minimum;
    return row;
}

// Both ends belong to the row: Places(2, 10) covers place 10 and leaves 11 without a reward.
RatingSettings::LeaderboardRewards Places(int first, int last) {
    RatingSettings::LeaderboardRewards row;
    row.position = {first, last};
    return row;
}

} // namespace

TEST_F(EventSettingsTest, ABattleMovesTheRatingByTheRowOfItsDifference) {
    RatingSettings rating;
    // With no rows to look in, the rating stays put and an error is logged. Taking the errors here
    // also asserts that there was exactly one.
    EXPECT_EQ(rating.GetRatingFromBattle(0, true), 0);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("No battle rates are defined")));

    // A row holds the range of differences, the change on a win and the change on a loss.
    // Neighbouring ranges share a bound, and the shared value goes to the lower row: a win at -50
    // gives 80 and at 50 gives 100, while a loss at 51 already costs 30 instead of 40.
    rating.battleRates = {{{-200, -50}, 80, -50}, {{-50, 50}, 100, -40}, {{50, 200}, 120, -30}};
    const struct {
        int difference;
        bool won;
        int change;
    } cases[] = {
        {-50, true, 80},  {-49, true, 100}, {50, true, 100},    {51, false, -30}, {0, false, -40},
        {500, true, 120}, {-500, true, 80}, {-200, false, -50}, // outside every row, the outermost on its side
    };
    for (const auto& [difference, won, change] : cases) {
        EXPECT_EQ(rating.GetRatingFromBattle(difference, won), change) << difference;
    }
}

TEST_F(EventSettingsTest, ARatingHasTheRankOfTheHighestMinimumItReaches) {
    RatingSettings rating;
    EXPECT_EQ(rating.GetRank(100), EventRankType::None);
    EXPECT_EQ(rating.GetRankProgress(100), 0);

    // The rows are not sorted by minimum, so neither the last row reached nor the next one in the
    // list can be relied on. For 850 the rank is Bronze and the next minimum above it is 1200, so
    // progress is (850 - 500) / (1200 - 500) = 0.5. Below the lowest minimum the lowest rank still
    // applies and progress turns negative: -100 / 500 = -0.2.
    rating.ranks = {Rank(EventRankType::Grey, 0), Rank(EventRankType::Silver, 1200), Rank(EventRankType::Bronze, 500)};
    const struct {
        int rating;
        EventRankType rank;
        float progress;
    } cases[] = {
        {-100, EventRankType::Grey, -0.2f}, {0, EventRankType::Grey, 0},     {250, EventRankType::Grey, 0.5f},
        {499, EventRankType::Grey, 0.998f}, {500, EventRankType::Bronze, 0}, {850, EventRankType::Bronze, 0.5f},
        {1200, EventRankType::Silver, 0}, // the top rank has nowhere to go
        {9000, EventRankType::Silver, 0},
    };
    for (const auto& [value, rank, progress] : cases) {
        EXPECT_EQ(rating.GetRank(value), rank) << value;
        EXPECT_FLOAT_EQ(rating.GetRankProgress(value), progress) << value;
    }

    rating.leaderboardRewards = {Places(1, 1), Places(2, 10)};
    // A place outside the rows has index -1 and a null reward, so callers must test for both.
    for (const auto& [place, row] : {std::pair(1, 0), {2, 1}, {10, 1}, {11, -1}, {0, -1}}) {
        EXPECT_EQ(rating.GetLeaderboardRankIndex(place), row) << place;
        EXPECT_EQ(rating.GetLeaderboardReward(place) != nullptr, row >= 0) << place;
    }
}

TEST_F(EventSettingsTest, EventsGrowLongerRollsWaitLongerAndEnergyComesBackByTheInterval) {
    EventGameModeSettings settings;
    settings.startLength = TimeSpan::FromDays(2);
    settings.maxLength = TimeSpan::FromDays(4);
    std::vector<double> days;
    // The argument counts the events before this one, and each adds a day until the maximum: 2, 3,
    // 4, then 5 cut to 4.
    for (unsigned before = 0; before < 4; ++before) days.push_back(settings.GetEventLength(before).TotalDays());
    EXPECT_THAT(days, ElementsAre(2, 3, 4, 4));
    settings.startLength = TimeSpan::FromDays(5);
    EXPECT_EQ(settings.GetEventLength(0).TotalDays(), 5) << "the first event is never cut";

    settings.remotableSettings.rolls.emplace().characterRollIntervals = {TimeSpan::FromHours(4),
                                                                         TimeSpan::FromHours(8)};
    settings.rolls.characterRollCount = 3;
    // The wait follows the number of complete rolls of three picks, with the first interval
    // serving until two are complete: 5 picks make one roll and wait 4 hours, 6 make two and wait
    // 8. Past the end of the list the last interval repeats, as for 30 picks.
    for (const auto& [picks, hours] : {std::pair(0, 4), {2, 4}, {3, 4}, {5, 4}, {6, 8}, {9, 8}, {30, 8}}) {
        EXPECT_EQ(settings.GetRollInterval(picks).TotalHours(), hours) << picks << " picks";
    }
    // A count of zero must not be divided by; the first interval is used instead.
    settings.rolls.characterRollCount = 0;
    EXPECT_EQ(settings.GetRollInterval(7).TotalHours(), 4);

    settings.remotableSettings.energy.emplace().rechargeInterval = TimeSpan::FromMinutes(10);
    // Only whole intervals count: 25 minutes at 10 each give 2 recharges, and the remainder is
    // dropped.
    for (const auto& [minutes, recharges] : {std::pair(0, 0), {9, 0}, {10, 1}, {25, 2}, {600, 60}}) {
        EXPECT_EQ(settings.CalculateRecharges(TimeSpan::FromMinutes(minutes)), recharges) << minutes;
    }

    // A later world opens the event even at stage 0, so the stage matters only within the world of
    // the threshold.
    for (const auto& [world, stage, open] : {std::tuple(0, 1, false), {0, 2, true}, {1, 0, true}}) {
        EXPECT_EQ(settings.CanUnlockEventMode(world, stage), open) << world << ", " << stage;
    }
}

TEST_F(EventSettingsTest, TheChecksLogTheEventLengthsTheEnergyOfASpanAndARank) {
    EventGameModeSettings settings;
    settings.startLength = TimeSpan::FromDays(2);
    settings.maxLength = TimeSpan::FromDays(4);
    settings.remotableSettings.energy.emplace().rechargeInterval = TimeSpan::FromHours(1);
    settings.energy.rechargeAmount = 2;
    settings.rating.ranks = {Rank(EventRankType::Bronze, 500), Rank(EventRankType::Silver, 1000)};
    EXPECT_EQ(settings.rating.fakedMaxRank, 8000);

    LoggedMessages logged(LogType::Log);
    settings.TestEventLength();
    // One heading and twenty events. This has to be an ASSERT, since the iterators and back()
    // below need the messages to exist. The log numbers events from 1, so "Event 1" is the length
    // with no events before it.
    ASSERT_EQ(logged.messages.size(), 21u);
    EXPECT_THAT(std::vector(logged.messages.begin(), logged.messages.begin() + 4),
                ElementsAre("Testing event lengths", "Event 1: 2 days", "Event 2: 3 days", "Event 3: 4 days"));
    EXPECT_EQ(logged.messages.back(), "Event 20: 4 days");

    logged.messages.clear();
    // Five whole hours fit in 5.5, and 5 recharges of 2 make 10 energy; 59 minutes fall short of
    // one.
    settings.TestEnergyRecharge(TimeSpan::FromHours(5.5));
    settings.TestEnergyRecharge(TimeSpan::FromMinutes(59));
    settings.rating.TestRank(700);
    settings.rating.TestRank(1000);
    EXPECT_THAT(logged.messages,
                ElementsAre("Recharged a total of 10 energy (recharged 5 time(s))",
                            "Recharged a total of 0 energy (recharged 0 time(s))", "The rank for 700 points is Bronze",
                            "The rank for 1000 points is Silver"));
}

TEST_F(EventSettingsTest, TheContestantCheckNamesOneDrawForEachContestantOrSaysWhyItCannot) {
    using namespace EventMode;
    ContestantAi ai;
    ai.contestants = 3;
    // A single behaviour and a single row at 100 percent leave the random draw one outcome, so the
    // text can be matched exactly.
    ai.aiBehaviours = {ContestantBehaviour{.aiName = "Steady"}};
    EventContestantDropTable droptable;
    droptable.table = {{BehaviourType::Normal, Percentage(100)}};

    LoggedMessages logged(LogType::Log);
    ai.TestRandomSelectionOfContestants(false, droptable);
    ai.TestRandomSelectionOfContestants(true, droptable);
    EXPECT_THAT(logged.messages, ElementsAre("Testing AI contestants for with 3 contestants",
                                             "List of contestants generated: Steady, Steady, Steady",
                                             "Testing AI contestants for first time with 3 contestants",
                                             "List of contestants generated: Steady, Steady, Steady"));

    logged.messages.clear();
    // With nothing to draw from, the heading and an empty list are still logged. Two errors in all
    // for three contestants mean that the drawing stops at the first failure.
    ai.aiBehaviours.clear();
    ai.TestRandomSelectionOfContestants(false, droptable);
    EXPECT_THAT(logged.messages, ElementsAre(HasSubstr("with 3 contestants"), "List of contestants generated: "));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("the behaviour list is empty"),
                                                HasSubstr("Could not get a random contestant, check if the entries "
                                                          "are valid")));

    LoggedMessages warned(LogType::Warning);
    // A count of one is turned down before the heading is logged, so there is a warning and
    // nothing else in the log.
    ai.contestants = 1;
    logged.messages.clear();
    ai.TestRandomSelectionOfContestants(false, droptable);
    EXPECT_THAT(warned.messages, ElementsAre("Please give a valid amount of contestants."));
    EXPECT_THAT(logged.messages, testing::IsEmpty());
}
