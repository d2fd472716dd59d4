/*
 * Keeps the arena's leaderboard: fills the field with the player and simulated rivals, lets the
 * rivals fight for the sessions they have begun, and ranks everybody by score. The contestants and
 * their exact scores live in the level's state, while latestRanking holds display rows built from
 * them. UpdateContestants ties this together, and its order matters because the old ranks are read
 * from latestRanking before the scores move. A simulated battle picks its opponent among the
 * rivals nearest to the player's rating.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/analytics/game_analytics.h"
#include "game/cards/card_asset_database.h"
#include "game/player/player_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/name_generator.h"

namespace {

// The list must not be empty: at() then throws std::out_of_range whatever index was drawn.
template <class Item>
const Item& DrawOneOf(const std::vector<Item>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

// The leaderboard shows scores in whole tens.
int SanitizeContestantScore(float score) {
    // Integer division drops the last digit, so 57.9 becomes 57, then 5, then 50.
    return Math::TruncateToInt(score) / 10 * 10;
}

} // namespace

std::vector<EventMode::Contestant> ArenaEventLevel::GenerateContestants(const EventMode::ContestantAi& settings,
                                                                        DateTime from) const {
    // A count of 0 or less still gives one entry, so front() is valid and the player is present.
    std::vector<EventMode::Contestant> field(std::max(settings.contestants, 1));
    EventMode::Contestant& player = field.front();
    player.isPlayer = true;
    player.id = 1;
    player.name = Player().Username();
    player.avatar = Player().Avatar();
    player.score = static_cast<float>(Settings().rating.startValue);

    const auto avatars = CardDatabase().GetAllSortedDroppableUnitAssets();
    for (int index = 1; index < settings.contestants; ++index) {
        EventMode::Contestant& rival = field[index];
        rival.id = index + 1;
        rival.name = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::RandomTag, true);
        rival.isFirstTime = true;
        rival.behaviour = settings.GetBehaviour(true, Settings().contestantDroptable);
        if (!rival.behaviour) throw std::logic_error("No behaviour was selected, AI cannot work properly.");
        const MinMaxFloat& headStart = rival.behaviour->headStart;
        // One roll picks an end of the range: with the default 0 to 7 a rival starts at exactly 7
        // or 0, both shown as 0.
        rival.score = rival.behaviour->winChance.Roll() ? headStart.max : headStart.min;
        rival.avatar = DrawOneOf(avatars)->cardID;
        // Must come before GenerateNewSessions, which plans the first day from nextSessionStart.
        rival.lastCheck = rival.nextSessionStart = from;
        rival.GenerateNewSessions(true);
    }
    return field;
}

// A missing player is logged and the rest are still checked. The player's own entry may be given a
// behaviour here too; GetRecalculateScoreCount skips it by isPlayer, so it is not simulated.
void ArenaEventLevel::ValidateContestants() {
    if (std::ranges::none_of(State().contestants, &EventMode::Contestant::isPlayer)) {
        DevLog::LogError("", "Player Contestant not found");
    }
    for (EventMode::Contestant& contestant : Edit().contestants) {
        contestant.ValidateBehaviour(Settings().world.aiSettings, Settings().contestantDroptable);
    }
}

int ArenaEventLevel::CurrentRating() const {
    const auto player = std::ranges::find_if(State().contestants, &EventMode::Contestant::isPlayer);
    return player == State().contestants.end() ? 0 : Math::TruncateToInt(player->score);
}

// Nearest to the player's rating first; at equal distance the stored order holds. If there are too
// few rivals, all of them are returned and an error is logged. The pointers lead into the state's
// contestants and last until that vector changes.
ArenaEventLevel::Rivals ArenaEventLevel::GetClosestContestants(int amount) const {
    Rivals rivals;
    for (const EventMode::Contestant& contestant : State().contestants) {
        if (!contestant.isPlayer) rivals.push_back(&contestant);
    }
    const auto rating = static_cast<float>(CurrentRating());
    std::ranges::stable_sort(rivals, {}, [&](const auto* rival) { return std::abs(rival->score - rating); });
    if (std::ssize(rivals) < amount) {
        DevLog::LogError("", "Unable to take {0} contestants, total contestant count is only {1}", amount,
                         static_cast<int>(State().contestants.size()));
    } else {
        rivals.resize(std::max(amount, 0));
    }
    return rivals;
}

ArenaEventLevel::Rivals ArenaEventLevel::GetRandomContestants(int amount) const {
    Rivals closest = GetClosestContestants(Settings().randomOpponentSelectionSize);
    Rivals drawn;
    while (std::ssize(drawn) < amount && !closest.empty()) {
        drawn.push_back(DrawOneOf(closest));
        // Removing each pick keeps the draws distinct. The value comes from `drawn`, because a
        // reference into `closest` would shift while erasing.
        std::erase(closest, drawn.back());
    }
    return drawn;
}

// currentRank must be taken first, while latestRanking still holds the previous order; before any
// ranking exists it is 0.
void ArenaEventLevel::UpdateContestants() {
    for (EventMode::Contestant& contestant : Edit().contestants)
        contestant.currentRank = GetContestantRank(contestant.id);
    RecalculateContestantScores();
    GenerateRanking();
}

void ArenaEventLevel::RecalculateContestantScores() {
    const DateTime now = BaseGameController::CurrentTimeUtc();
    for (EventMode::Contestant& rival : Edit().contestants) {
        // Sessions that start after the event's end do not count, however late this runs.
        const int battles = rival.GetRecalculateScoreCount(std::min(now, State().endTime), now);
        for (int battle = 0; battle < battles; ++battle) SimulateBattle(rival);
    }
}

// The opponent is one of those near the player, and may be the rival itself.
void ArenaEventLevel::SimulateBattle(EventMode::Contestant& rival) const {
    // The rival is itself a candidate, so at(0) finds an entry as long as
    // randomOpponentSelectionSize is at least 1.
    const float gap = GetRandomContestants(1).at(0)->score - rival.score;
    // Floor rounds towards the lower number: a gap of -3.5 becomes -4, where truncating would give
    // -3.
    MoveScore(rival, Math::TruncateToInt(std::floor(gap)), rival.behaviour->winChance.Roll());
}

void ArenaEventLevel::MoveScore(EventMode::Contestant& contestant, int difference, bool victory) const {
    const auto change = static_cast<float>(Settings().rating.GetRatingFromBattle(difference, victory));
    // A loss cannot take the score below zero.
    contestant.score = std::max(contestant.score + change, 0.0f);
}

void ArenaEventLevel::GenerateRanking() {
    latestRanking.clear();
    for (const EventMode::Contestant& entry : State().contestants) {
        latestRanking.push_back({entry.id, entry.isPlayer ? Player().Avatar() : entry.avatar, entry.isPlayer,
                                 entry.name, SanitizeContestantScore(entry.score)});
    }
    // Sorting uses the shown score, so 57 and 52 tie at 50. Ties keep the state's order, in which
    // GenerateContestants puts the player first.
    std::ranges::stable_sort(latestRanking, std::greater(), &EventMode::SimpleContestant::score);

    const EventMode::SimpleContestant* player = GetSimplePlayerContestant();
    playerRank = player ? GetContestantRank(player->id) : 0;
    GameAnalytics().Properties().SetPlayerRank(playerRank);
}

int ArenaEventLevel::GetContestantRank(int id) const {
    const EventMode::SimpleContestant* row = GetSimpleContestant(id);
    // The rank is the row's position counted from 1, so it is right only once latestRanking is
    // sorted; 0 means no such row.
    return row ? static_cast<int>(row - latestRanking.data()) + 1 : 0;
}

const EventMode::SimpleContestant* ArenaEventLevel::GetSimpleContestant(int id) const {
    const auto row = std::ranges::find(latestRanking, id, &EventMode::SimpleContestant::id);
    return row == latestRanking.end() ? nullptr : &*row;
}

const EventMode::SimpleContestant* ArenaEventLevel::GetSimplePlayerContestant() const {
    const auto row = std::ranges::find_if(latestRanking, &EventMode::SimpleContestant::isPlayer);
    return row == latestRanking.end() ? nullptr : &*row;
}

// Swaps the picture in place, which spares a full rebuild since the order does not depend on it.
void ArenaEventLevel::UpdatePlayerSimpleContestantIcon() {
    for (EventMode::SimpleContestant& row : latestRanking) {
        if (row.isPlayer) row.avatar = Player().Avatar();
    }
}
