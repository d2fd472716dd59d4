#include <chrono>
#include <fstream>
#include <numeric>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "driver/battlefield.h"
#include "driver/on_screen.h"
#include "engine/render/graphics.h"
#include "framework/core/core.h"
#include "framework/scene_flow/splash_screen_fade.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "platform/desktop/preferences_file.h"
#include "platform/installed_assets.h"
#include "platform/scripted/temporary_folder.h"
#include "playtest.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double Percentile99(std::vector<double> values) {
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::ranges::nth_element(values, place);
    return *place;
}

// A figure of /proc/self/status, such as VmRSS or VmHWM, the peak.
double Megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure) && line[figure.size()] == ':') {
            return std::stod(line.substr(figure.size() + 1)) * 1024 / 1e6; // in kibibytes
        }
    }
    return 0;
}

// What the game has allocated and not yet freed, wherever it lies. Beside the resident figure it tells growth that the
// game holds from memory that the allocator keeps back.
double HeldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// The save of a player who has finished the campaign, as `--seed 3 play --days 30` left it on day 25.
const std::filesystem::path& LateGameSave() {
    static const std::filesystem::path folder = InstalledAssetsFolder().parent_path() / "playtest_saves" / "late_game";
    return folder;
}

// A save that failed to load would start a new game, with only the first world open, and time a save a third of the
// size.
void RequireLateGame() {
    constexpr int worldsOpenLate = 4;
    if (GameController::Current()->GameMode().campaignGameMode->UnlockedWorldIndex() < worldsOpenLate) {
        throw std::runtime_error("the late-game save in " + LateGameSave().string() + " did not load");
    }
}

// The game has started, the splash has gone, and something on screen takes a tap.
bool MenuIsUsable() {
    return GameController::Current() && !SplashScreenFade::HasInstance() && !OnScreen::Controls().empty();
}

// What a player waits for and what the game holds, in the release build on the machine's own GL with no display:
// launches, a menu frame, a save, and memory over a long series of battles. A launch is timed as the shipped game's
// loop would pace it, each frame taking at least a sixtieth of a second. The returning player, the menu and the save
// are those of a player who has finished the campaign, unless a data folder is given.
class MeasureCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--battles", battles, "How many battles for the memory figures")
            ->check(CLI::Range(20, 100000))
            ->capture_default_str();
    }

    std::string Run(Playtest& playtest) override {
        DriverOptions options = playtest.options;
        options.graphics = true;
        options.drawsEveryFrame = true;
        // A new player and then one who has played for weeks, or both on the save in the folder given.
        std::optional<TemporaryFolder> fresh;
        std::optional<TemporaryFolder> late;
        DriverOptions returning = options;
        const bool isLateGame = options.dataFolder.empty();
        if (isLateGame) {
            options.dataFolder = fresh.emplace().Path();
            returning.dataFolder = late.emplace().Path();
            std::filesystem::copy(LateGameSave(), returning.dataFolder);
        }

        playtest.Attempt("first launch", options, [&](Driver& driver) { Launch(driver, firstLaunch); });
        playtest.Attempt("returning launch", returning, [&](Driver& driver) {
            Launch(driver, returningLaunch);
            if (isLateGame) RequireLateGame();
            savedMilliseconds = TimeSaves();
        });
        // The same save in memory, where a save is all encoding.
        DriverOptions inMemory = playtest.options;
        inMemory.dataFolder.clear();
        playtest.Attempt("menu", inMemory, [&](Driver& driver) {
            PreferenceStore& preferences = driver.Device().Preferences();
            preferences.SetAll(PreferencesFile(returning.dataFolder).Flushed());
            preferences.Flush();
            TimeMenuFrames(driver);
            if (isLateGame) RequireLateGame();
            encodedMilliseconds = TimeSaves();
            encodedKilobytes = static_cast<double>(Core::Current().save.ExportSaveData().size()) / 1e3;
        });

        DriverOptions battling = playtest.options;
        battling.dataFolder.clear();
        battling.graphics = true;
        playtest.Attempt("battles", battling, [&](Driver& driver) { Fight(driver); });

        return fmt::format(
            "first_frame_ms={:.0f} first_menu_ms={:.0f} returning_first_frame_ms={:.0f} "
            "returning_menu_ms={:.0f} menu_frame_ms={:.3f} menu_frame_p99_ms={:.3f} encode_ms={:.2f} "
            "save_kb={:.0f} save_and_write_ms={:.2f} rss_mb_battle_20={:.0f} rss_mb_battle_{}={:.0f} "
            "rss_growth_percent={:.1f} held_mb_battle_20={:.0f} held_mb_battle_{}={:.0f} peak_rss_mb={:.0f} {}",
            firstLaunch.firstFrame, firstLaunch.menu, returningLaunch.firstFrame, returningLaunch.menu, menuFrame,
            menuFrameP99, encodedMilliseconds, encodedKilobytes, savedMilliseconds, memoryAt20.resident, fought,
            memoryAtEnd.resident, 100 * (memoryAtEnd.resident / memoryAt20.resident - 1), memoryAt20.held, fought,
            memoryAtEnd.held, Megabytes("VmHWM"), playtest.Tally());
    }

private:
    struct Memory {
        double resident = 0; // megabytes
        double held = 0;

        static Memory Now() { return {Megabytes("VmRSS"), HeldMegabytes()}; }
    };

    struct LaunchTimes {
        double firstFrame = 0; // milliseconds
        double menu = 0;
    };

    static void Launch(Driver& driver, LaunchTimes& times) {
        const Clock::time_point start = Clock::now();
        driver.Launch();
        times.firstFrame = MillisecondsSince(start);
        double paced = std::max<double>(times.firstFrame, Driver::frameLength * 1000);
        for (int left = 60 * 60; !MenuIsUsable(); --left) {
            if (left == 0) throw Stall("waited a minute for the menu; on screen:\n" + OnScreen::Dump());
            const Clock::time_point frame = Clock::now();
            driver.Step();
            paced += std::max<double>(MillisecondsSince(frame), Driver::frameLength * 1000);
        }
        times.menu = paced;
    }

    // The median.
    static double TimeSaves() {
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            const Clock::time_point start = Clock::now();
            GameController::Current()->SaveData();
            times.push_back(MillisecondsSince(start));
        }
        return Median(times);
    }

    void TimeMenuFrames(Driver& driver) {
        driver.Launch();
        driver.WaitUntil(MenuIsUsable, "the menu");
        driver.Wait(2);
        std::vector<double> times;
        for (int i = 0; i < 1200; ++i) {
            const Clock::time_point start = Clock::now();
            driver.Step();
            times.push_back(MillisecondsSince(start));
        }
        menuFrame = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        menuFrameP99 = Percentile99(times);
    }

    void Fight(Driver& driver) {
        driver.Launch();
        Battlefield field(driver);
        while (fought < battles) {
            field.Fight(BattlePlan::Draw(driver.Options().seed + fought));
            App().Local<Graphics>().Capture(); // so that every texture in use is on the device
            if (++fought == 20) memoryAt20 = Memory::Now();
        }
        memoryAtEnd = Memory::Now();
    }

    int battles = 200;
    int fought = 0;
    LaunchTimes firstLaunch;
    LaunchTimes returningLaunch;
    double menuFrame = 0; // milliseconds
    double menuFrameP99 = 0;
    double savedMilliseconds = 0; // encoded and written to the data folder
    double encodedMilliseconds = 0;
    double encodedKilobytes = 0;
    Memory memoryAt20;
    Memory memoryAtEnd;
};

const Registered<CommandEntry> measureCommand(
    {"measure", "Times launches, a menu frame and a save, and tracks memory over many battles",
     MakeCommand<MeasureCommand>});

} // namespace
