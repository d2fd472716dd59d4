#include <CLI/CLI.hpp>

#include "driver/player.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "playtest.h"

namespace {

constexpr float minutesADay = 30;
constexpr float hoursBetweenDays = 24 - minutesADay / 60;

CampaignGameMode& Campaign() {
    return *GameController::Current()->GameMode().campaignGameMode;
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
        // As a new player meets the game, lessons and all.
        DriverOptions options = playtest.options;
        options.tutorial = true;
        playtest.Attempt("play", options, [&](Driver& driver) {
            StartAsANewPlayer(driver);
            Player player(driver);
            for (int day = 1; day <= days; ++day) {
                player.PlayFor(minutesADay * 60);
                played = day;
                PrintDay(day, player.Figures(), player.SideFigures());
                if (day < days) LeaveUntilTomorrow(driver);
            }
            highest = Highest();
        });
        return fmt::format("days={} world={} stage={} {}", played, highest.first, highest.second, playtest.Tally());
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

    void PrintDay(int day, const Player::Tally& tally, const SideModes::Tally& sides) {
        highest = Highest();
        fmt::print("day={} world={} stage={} runs={} wins={} arena={} arenaWins={} passRewards={} coins={} gems={}\n",
                   day, highest.first, highest.second, tally.runs, tally.wins, sides.arenaBattles, sides.arenaWins,
                   sides.passRewards, Campaign().MediumCurrency().Current(), Campaign().HardCurrency().Current());
    }

    int days = 1;
    std::pair<int, int> highest{1, 1};
};

const Registered<CommandEntry> playCommand({"play", "Plays from a fresh install by taps and drags, a day at a time",
                                            MakeCommand<PlayCommand>});

} // namespace
