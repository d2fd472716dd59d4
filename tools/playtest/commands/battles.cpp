/*
 * Fights random battles on consecutive seeds, tallies for each hero how often it was fielded and
 * how often its side won, and prints the rates by rarity. Run and FightTheRest share `fought`, so
 * after a failure a new game carries on with the next seed instead of meeting the same battle
 * again.
 */
#include <map>

#include <CLI/CLI.hpp>

#include "driver/battlefield.h"
#include "playtest.h"

namespace {

class BattlesCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--count", count, "How many")->check(CLI::PositiveNumber)->capture_default_str();
    }

    std::string Run(Playtest& playtest) override {
        // One game serves battle after battle, as in a long run. After a failure the rest get a new one.
        while (fought < count) {
            const int before = fought;
            playtest.Attempt("battles", playtest.options, [this](Driver& driver) { FightTheRest(driver); });
            if (fought == before) break; // the game does not even start
        }
        PrintWinRates();
        return fmt::format("battles={} unfinished={} errors={}", fought, playtest.Stalls(), playtest.Errors());
    }

private:
    struct Tally {
        int fielded = 0;
        int won = 0;

        // A tally is created by counting a fielded unit, so the divisor is at least 1.
        double Rate() const { return 100.0 * won / fielded; }
    };

    void FightTheRest(Driver& driver) {
        driver.Launch();
        Battlefield field(driver);
        while (fought < count) {
            // Counted before the fight, so a battle that fails is not repeated. With a base seed
            // of 100 the third battle has seed 102, and that seed alone replays it.
            const std::uint64_t seed = driver.Options().seed + fought++;
            try {
                Fight(field, BattlePlan::Draw(seed));
            } catch (...) {
                fmt::print("This battle alone is --count 1 --seed {}\n", seed);
                throw;
            }
        }
    }

    void Fight(Battlefield& field, const BattlePlan& plan) {
        const Team winner = field.Fight(plan).winner;
        // Thrown before any counting, so an unfinished battle leaves the win rates alone.
        if (winner == Team::INVALID) throw Stall("the battle was still running after five minutes");
        for (const BattlePlan::Unit& unit : plan.units) {
            // Units are counted, not battles: a hero on both sides is fielded twice and wins once.
            ++tallies[unit.id].fielded;
            if (unit.team == winner) ++tallies[unit.id].won;
        }
    }

    // Heroes are fair beside others of their rarity: each rarity's heroes, best first, then how far apart they are.
    void PrintWinRates() const {
        for (const Card::Rarity rarity : Card::rarities) {
            std::vector<std::pair<CardID, Tally>> ranking;
            for (const auto& entry : tallies) {
                if (Card::GetRarity(entry.first) == rarity) ranking.push_back(entry);
            }
            if (ranking.empty()) continue;
            // Best first, which the front and back below rely on. Equal rates keep the order of
            // the map, by id.
            std::ranges::stable_sort(ranking, std::greater(), [](const auto& entry) { return entry.second.Rate(); });
            fmt::print("{}: from {:.0f}% to {:.0f}%\n", EnumName(rarity), ranking.back().second.Rate(),
                       ranking.front().second.Rate());
            for (const auto& [id, tally] : ranking) {
                fmt::print("  {:<16} won {:3.0f}% of {}\n", EnumName(id), tally.Rate(), tally.fielded);
            }
        }
    }

    int count = 100;
    int fought = 0;
    std::map<CardID, Tally> tallies;
};

const Registered<CommandEntry> battlesCommand({"battles", "Fights random teams, and prints each hero's win rate",
                                               MakeCommand<BattlesCommand>});

} // namespace
