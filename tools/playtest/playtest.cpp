/*
 * Plays the game through a driver and turns what goes wrong into counts and a printed report with
 * the seed, the size and the last inputs. A watchdog observes the frames meanwhile and ends the
 * process if they stop. The counts add up over all attempts of one Playtest.
 */
#include "playtest.h"

#include <cstdlib>

#include "driver/watchdog.h"
#include "platform/installed_assets.h"

namespace {

void Report(std::string_view label, const std::exception& failure, const Driver& driver) {
    const DriverOptions& options = driver.Options();
    fmt::print("FAILED {}: {}\n", label, failure.what());
    fmt::print("Repeat with --seed {} --size {}x{}. It was frame {}, after {} inputs, the last being:\n{}\n",
               options.seed, options.size.width, options.size.height, driver.Frames(), driver.Inputs(),
               driver.LastInputs());
}

} // namespace

bool Playtest::Attempt(std::string_view label, const DriverOptions& chosen, const std::function<void(Driver&)>& play) {
    Driver driver(chosen);
    const auto giveUp = [&] {
        ++stalls;
        Report(label, Stall("a frame never ended"), driver);
        // Printed here because the process ends without returning to the caller, who would
        // otherwise give the tally.
        fmt::print("{}\n", Tally());
        std::_Exit(EXIT_FAILURE); // the main thread cannot be brought back
    };
    // Declared after the driver and so destroyed before it, which keeps it from asking a dead
    // driver for its frames.
    const Watchdog watchdog([&] { return driver.Frames(); }, giveUp);
    try {
        play(driver);
        // Inside the try, so a failure while quitting fails the attempt too.
        driver.Quit();
        return true;
    } catch (const std::exception& failure) {
        ++(dynamic_cast<const Stall*>(&failure) ? stalls : errors);
        Report(label, failure, driver);
        return false;
    }
}

DriverOptions Playtest::OptionsFor(std::string_view folder) const {
    DriverOptions chosen = options;
    // An empty folder stays empty, because adding to it would turn a fresh install into a kept
    // save.
    if (!chosen.dataFolder.empty()) chosen.dataFolder /= folder;
    return chosen;
}

std::string Playtest::Tally() const {
    return fmt::format("errors={} stalls={}", errors, stalls);
}

const std::filesystem::path& LateGameSave() {
    static const std::filesystem::path folder = InstalledAssetsFolder().parent_path() / "playtest_saves" / "late_game";
    return folder;
}
