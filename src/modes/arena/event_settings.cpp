/*
 * Loads the arena's numbers and answers questions about them: event lengths, roll waits, energy
 * recharges, ranks and rating changes. Authored reads the data file and then lays the remote
 * record over it. Later lookups use the record's optional parts and its interval list unchecked,
 * so they depend on what SanityCheck demands. The rank lookups build on one another, from the
 * current rank to the next and to the progress between them.
 */
#include "modes/arena/event_settings.h"

#include <algorithm>
#include <cstdint>

#include "framework/time/time_formatter.h"

bool EventGameModeRemoteConfigData::SanityCheck() const {
    if (!remoteSettings) return false;
    const EventGameModeRemoteSettingsData& record = *remoteSettings;
    const auto isWait = [](const TimeSpanSerializable& interval) { return interval.ticks >= 0; };
    // The recharge interval must be above zero because CalculateRecharges divides by it, and the
    // roll intervals must not be empty because GetRollInterval always picks one. A roll wait of
    // zero is allowed.
    return record.rating && record.energy && record.energy->rechargeInterval.ticks > 0 &&
           record.energy->maxEnergy > 0 && record.rolls && !record.rolls->characterRollIntervals.empty() &&
           std::ranges::all_of(record.rolls->characterRollIntervals, isWait) &&
           WorldData::IsPlayableGrid(record.gridSizeX, record.gridSizeY);
}

EventGameModeSettings EventGameModeSettings::Authored() {
    auto settings = LoadDataFile<EventGameModeSettings>("modes/arena.json");
    settings.CopyFrom(EventGameModeRemoteSettings().data);
    return settings;
}

void EventGameModeSettings::CopyFrom(const EventGameModeRemoteConfigData& record) {
    // Throws std::bad_optional_access when the record holds no settings.
    remotableSettings = record.remoteSettings.value();
    // The world has its own grid size, loaded from the data file, so the remote size must be
    // copied into it as well.
    world.gridSizeX = remotableSettings.gridSizeX;
    world.gridSizeY = remotableSettings.gridSizeY;
}

TimeSpan EventGameModeSettings::GetEventLength(unsigned eventsPlayed) const {
    TimeSpan length = startLength;
    // Grows the length once for each event played and stops at the cap. With a start of 24 hours,
    // a factor of 1.5 and a cap of 72, the lengths are 24, 36, 54 and then 72, as 81 is over the
    // cap.
    for (unsigned event = 0; event < eventsPlayed; ++event) {
        length = TimeSpan::FromSeconds(static_cast<float>(length.TotalSeconds()) * lengthIncrease);
        if (length >= maxLength.Span()) return maxLength;
    }
    return length;
}

TimeSpan EventGameModeSettings::GetRollInterval(int numRolls) const {
    const auto& intervals = remotableSettings.rolls->characterRollIntervals;
    // Counts the full batches; a batch size of zero gives 0 instead of a division by zero. With
    // batches of 3, rolls 0 to 5 use the first interval, 6 to 8 the second, and so on up to the
    // last, which repeats.
    const int batches = rolls.characterRollCount == 0 ? 0 : numRolls / rolls.characterRollCount;
    return intervals[std::clamp(std::max(batches, 1) - 1, 0, static_cast<int>(intervals.size()) - 1)];
}

// Counts whole intervals only: 25 minutes at an interval of 10 give 2, and the caller has to
// account for the other 5. A negative span gives 0.
int EventGameModeSettings::CalculateRecharges(TimeSpan timePassed) const {
    if (timePassed < RechargeInterval()) return 0;
    return Math::TruncateToInt(static_cast<float>(timePassed.Ticks()) / static_cast<float>(RechargeInterval().Ticks()));
}

void EventGameModeSettings::TestEventLength() const {
    Log::Info("Testing event lengths");
    for (unsigned event = 1; event <= 20; ++event) {
        Log::Info(Format("Event {0}: {1}", event, TimeFormatter::Format(GetEventLength(event - 1))));
    }
}

void EventGameModeSettings::TestEnergyRecharge(TimeSpan timespan) const {
    const int recharges = CalculateRecharges(timespan);
    Log::Info(Format("Recharged a total of {0} energy (recharged {1} time(s))",
                     static_cast<std::int64_t>(recharges) * energy.rechargeAmount, recharges));
}

// Compares the campaign first and the stage only on a tie. With the defaults of 1 and 3, campaign
// 0 opens the mode at stage index 2, while campaign 1 does so at stage index 0.
bool EventGameModeSettings::CanUnlockEventMode(int campaign, int stage) const {
    // In 64 bits, as a damaged save's progress can be the largest int.
    return std::pair(std::int64_t{campaign} + 1, std::int64_t{stage} + 1) >=
           std::pair<std::int64_t, std::int64_t>(unlockAtCampaign, unlockAtStage);
}

int EventGameModeSettings::RatingSettings::GetRatingFromBattle(int difference, bool didWin) const {
    // The lookup below needs at least one row, as it dereferences the largest or smallest it
    // finds.
    if (battleRates.empty()) {
        DevLog::LogError("", "No battle rates are defined, cannot give result");
        return 0;
    }
    const BattleRating& row = GetBattleRatingForDifference(difference);
    return didWin ? row.onWin : row.onLoss;
}

auto EventGameModeSettings::RatingSettings::GetBattleRatingForDifference(int difference) const -> const BattleRating& {
    for (const BattleRating& row : battleRates) {
        // The open lower end gives a shared border to one row: with rows from -100 to 100 and 100
        // to 300, a difference of 100 falls in the first. A difference that no row holds takes the
        // row with the highest upper end, or if negative the one with the lowest lower end.
        if (row.difference.min < difference && difference <= row.difference.max) return row;
    }
    if (difference >= 0) {
        return *std::ranges::max_element(battleRates, {}, [](const BattleRating& row) { return row.difference.max; });
    }
    return *std::ranges::min_element(battleRates, {}, [](const BattleRating& row) { return row.difference.min; });
}

// The rows may stand in any order: the highest minimum that the rating reaches wins, and the later
// row on a tie. With minimums of 0, 500 and 1500, a rating of 700 gets the row of 500.
auto EventGameModeSettings::RatingSettings::GetRankData(int rating) const -> const RatingRank* {
    const RatingRank* best = ranks.empty() ? nullptr : &ranks.front();
    int highest = 0;
    for (const RatingRank& row : ranks) {
        if (row.minimumRating < highest || row.minimumRating > rating) continue;
        highest = row.minimumRating;
        best = &row;
    }
    return best;
}

auto EventGameModeSettings::RatingSettings::GetNextRankData(int rating) const -> const RatingRank* {
    const RatingRank* current = GetRankData(rating);
    const RatingRank* next = current;
    for (const RatingRank& row : ranks) {
        if (row.minimumRating <= current->minimumRating) continue;
        // While next is still current, no higher rank has been found; after that only a minimum as
        // low or lower replaces it. Without ranks the loop never runs, so the null current is not
        // read.
        if (next == current || row.minimumRating <= next->minimumRating) next = &row;
    }
    return next;
}

EventRankType EventGameModeSettings::RatingSettings::GetRank(int rating) const {
    const RatingRank* row = GetRankData(rating);
    return row ? row->rank : EventRankType::None;
}

float EventGameModeSettings::RatingSettings::GetRankProgress(int rating) const {
    // Must come first, as both lookups below return null without ranks.
    if (ranks.empty()) return 0;
    const int from = GetRankData(rating)->minimumRating;
    const int band = GetNextRankData(rating)->minimumRating - from;
    // A rating of 750 between minimums of 500 and 1500 gives 0.25. The top rank has a band of 0,
    // which must not be divided by.
    return band <= 0 ? 0 : static_cast<float>(rating - from) / static_cast<float>(band);
}

auto EventGameModeSettings::RatingSettings::GetLeaderboardReward(int position) const -> const LeaderboardRewards* {
    const int index = GetLeaderboardRankIndex(position);
    return index < 0 ? nullptr : &leaderboardRewards[index];
}

// Where the ranges of two rows overlap, the earlier row wins.
int EventGameModeSettings::RatingSettings::GetLeaderboardRankIndex(int position) const {
    const auto row = std::ranges::find_if(
        leaderboardRewards, [&](const LeaderboardRewards& rewards) { return rewards.position.CheckBounds(position); });
    return row == leaderboardRewards.end() ? -1 : static_cast<int>(row - leaderboardRewards.begin());
}

void EventGameModeSettings::RatingSettings::TestRank(int rating) const {
    Log::Info(Format("The rank for {0} points is {1}", rating, EnumName(GetRank(rating))));
}
