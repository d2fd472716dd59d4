#include <algorithm>
#include <map>

#include <CLI/CLI.hpp>

#include "driver/player.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "playtest.h"

namespace {

constexpr float minutesADay = 30;
constexpr float hoursBetweenDays = 24 - minutesADay / 60;
constexpr float minutesBetweenLooks = 5; // at the campaign's progress

CampaignGameMode& Campaign() {
    return *GameController::Current()->GameMode().campaignGameMode;
}

// The campaign's worlds, without the endless one that follows them.
int WorldCount() {
    return static_cast<int>(
        std::ranges::count_if(GameController::Current()->GameSettings().campaign->Worlds(),
                              [](const auto& world) { return world.typeId != LevelTypeId::Campaign_Endless; }));
}

class PlayCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--days", days, "How many days, of about half an hour's play each")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }

    std::string Run(Playtest& playtest) override {
        int played = 0;
        double longestFrame = 0;
        // As a new player meets the game, lessons and all.
        DriverOptions options = playtest.options;
        options.tutorial = true;
        playtest.Attempt("play", options, [&](Driver& driver) {
            StartAsANewPlayer(driver);
            Player player(driver);
            for (int day = 1; day <= days && !FinishedTheCampaign(); ++day) {
                for (float minutes = 0; minutes < minutesADay && !FinishedTheCampaign();
                     minutes += minutesBetweenLooks) {
                    player.PlayFor(minutesBetweenLooks * 60);
                    Note(day);
                }
                played = day;
                PrintDay(day, player.Figures(), player.SideFigures());
                if (day < days && !FinishedTheCampaign()) LeaveUntilTomorrow(driver);
            }
            PrintSummary(player.Figures());
            longestFrame = driver.LongestFrame();
        });
        return fmt::format("days={} world={} stage={} longest_frame_ms={:.1f} {}", played, highest.first,
                           highest.second, longestFrame, playtest.Tally());
    }

private:
    // The phone is put away for the night, the game is closed by then, and it is launched again the next morning,
    // wherever the run had got to.
    static void LeaveUntilTomorrow(Driver& driver) {
        driver.Background(hoursBetweenDays);
        driver.Restart();
        driver.WaitForGame();
    }

    // Counted from 1.
    static std::pair<int, int> Highest() {
        return {Campaign().UnlockedWorldIndex() + 1, Campaign().UnlockedStageIndex() + 1};
    }

    static bool FinishedTheCampaign() { return Campaign().UnlockedWorldIndex() >= WorldCount(); }

    // Where the campaign has got to, and on which days each stage was played.
    void Note(int day) {
        highest = Highest();
        stageDays.try_emplace(highest, day, day).first->second.second = day;
        for (int world = 1; world < highest.first; ++world) worldDone.try_emplace(world, day);
    }

    // Stages played, won and lost, and the battles of them, as the game counts them.
    static std::string Outcomes() {
        const GameModeController& game = Campaign().GameMode();
        return fmt::format("runs={} won={} battles={} lost={}", game.TotalRunsStarted(),
                           game.TotalRunsCompleted() - game.TotalRunsLost(), game.TotalBattlesCompleted(),
                           game.TotalBattlesLost());
    }

    void PrintDay(int day, const Player::Tally& tally, const SideModes::Tally& sides) {
        fmt::print(
            "day={} world={} stage={} {} upgrades={} battle={:.0f}s arena={} arenaWins={} passRewards={} coins={} "
            "gems={}\n",
            day, highest.first, highest.second, Outcomes(), tally.upgrades, Median(tally.battles, dayStartsAtBattle),
            sides.arenaBattles, sides.arenaWins, sides.passRewards, Campaign().MediumCurrency().Current(),
            Campaign().HardCurrency().Current());
        dayStartsAtBattle = tally.battles.size();
    }

    // The day each world was finished on, the stage that held the player longest, and how long battles last.
    void PrintSummary(const Player::Tally& tally) const {
        std::string worlds;
        for (const auto& [world, day] : worldDone) worlds += fmt::format(" w{}=d{}", world, day);
        std::pair<int, int> longest{1, 1};
        int held = 0;
        for (const auto& [stage, span] : stageDays) {
            const int daysPlayed = span.second - span.first + 1;
            if (daysPlayed > held && stage != highest) {
                held = daysPlayed;
                longest = stage;
            }
        }
        std::vector<float> battles = tally.battles;
        std::ranges::sort(battles);
        const auto at = [&](double share) {
            return battles.empty() ? 0.0f : battles[static_cast<std::size_t>(share * (battles.size() - 1))];
        };
        fmt::print(
            "finished:{} longest={}-{} for {} days; {} upgrades={}; battles lasting {:.0f}s median, {:.0f}s "
            "to {:.0f}s for the middle 80%\n",
            worlds.empty() ? " none" : worlds, longest.first, longest.second, held, Outcomes(), tally.upgrades, at(0.5),
            at(0.1), at(0.9));
    }

    static float Median(const std::vector<float>& all, std::size_t from) {
        std::vector<float> some(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
        if (some.empty()) return 0;
        std::ranges::nth_element(some, some.begin() + static_cast<std::ptrdiff_t>(some.size() / 2));
        return some[some.size() / 2];
    }

    int days = 1;
    std::pair<int, int> highest{1, 1};
    std::map<std::pair<int, int>, std::pair<int, int>> stageDays; // the first and last day on which it was played
    std::map<int, int> worldDone;                                 // the day on which each world was finished
    std::size_t dayStartsAtBattle = 0;
};

const Registered<CommandEntry> playCommand({"play", "Plays from a fresh install by taps and drags, a day at a time",
                                            MakeCommand<PlayCommand>});

} // namespace
