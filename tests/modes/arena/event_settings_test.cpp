#include "modes/arena/event_settings.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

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

RatingSettings::LeaderboardRewards Places(int first, int last) {
    RatingSettings::LeaderboardRewards row;
    row.position = {first, last};
    return row;
}

} // namespace

TEST_F(EventSettingsTest, ABattleMovesTheRatingByTheRowOfItsDifference) {
    RatingSettings rating;
    EXPECT_EQ(rating.GetRatingFromBattle(0, true), 0);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("No battle rates are defined")));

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
    for (unsigned before = 0; before < 4; ++before) days.push_back(settings.GetEventLength(before).TotalDays());
    EXPECT_THAT(days, ElementsAre(2, 3, 4, 4));
    settings.startLength = TimeSpan::FromDays(5);
    EXPECT_EQ(settings.GetEventLength(0).TotalDays(), 5) << "the first event is never cut";

    settings.remotableSettings.rolls.emplace().characterRollIntervals = {TimeSpan::FromHours(4),
                                                                         TimeSpan::FromHours(8)};
    settings.rolls.characterRollCount = 3;
    for (const auto& [picks, hours] : {std::pair(0, 4), {2, 4}, {3, 4}, {5, 4}, {6, 8}, {9, 8}, {30, 8}}) {
        EXPECT_EQ(settings.GetRollInterval(picks).TotalHours(), hours) << picks << " picks";
    }
    settings.rolls.characterRollCount = 0;
    EXPECT_EQ(settings.GetRollInterval(7).TotalHours(), 4);

    settings.remotableSettings.energy.emplace().rechargeInterval = TimeSpan::FromMinutes(10);
    for (const auto& [minutes, recharges] : {std::pair(0, 0), {9, 0}, {10, 1}, {25, 2}, {600, 60}}) {
        EXPECT_EQ(settings.CalculateRecharges(TimeSpan::FromMinutes(minutes)), recharges) << minutes;
    }

    for (const auto& [world, stage, open] : {std::tuple(0, 1, false), {0, 2, true}, {1, 0, true}}) {
        EXPECT_EQ(settings.CanUnlockEventMode(world, stage), open) << world << ", " << stage;
    }
}
