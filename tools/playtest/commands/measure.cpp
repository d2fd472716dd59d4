#include <chrono>
#include <fstream>
#include <numeric>
#include <system_error>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/battlefield.h"
#include "driver/on_screen.h"
#include "engine/render/graphics.h"
#include "framework/core/core.h"
#include "framework/scene_flow/splash_screen_fade.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "platform/desktop/preferences_file.h"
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

// Where the game stands: Menu is the main menu, PreparingForBattle a run's placement screen.
std::string ScreenName() {
    return std::string(EnumName(GameController::Current()->GameMode().RunState()));
}

// Of all the threads of this process, such as those of a software renderer.
double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Starts this program anew with `arguments`, waits for it, and answers what it printed.
std::string RunThisProgram(const std::vector<std::string>& arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> line{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
    line.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, line.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), "starting " + program);
    }
    std::string output;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a launch failed:\n" + output);
    return output;
}

// The value of `key=value` in a line of figures.
std::string ValueOf(const std::string& figures, const std::string& key) {
    const std::size_t start = figures.rfind(key + "=");
    if (start == std::string::npos) throw std::runtime_error("no " + key + " in:\n" + figures);
    const std::size_t value = start + key.size() + 1;
    return figures.substr(value, figures.find_first_of(" \n", value) - value);
}

// What a player waits for and what the game holds, in the release build on the machine's own GL with no display:
// launches, frames of the screen that a returning player finds and of the main menu, a save, and memory over a long
// series of battles. A launch is a new process of this program, timed from its start as the shipped game's loop would
// pace it, each frame taking at least a sixtieth of a second; the figures are medians of several. The returning player,
// the screens and the save are those of a player who has finished the campaign, unless a data folder is given.
class MeasureCommand : public Command {
public:
    void DescribeOptions(CLI::App& commandLine) override {
        commandLine.add_option("--battles", battles, "How many battles for the memory figures")
            ->check(CLI::Range(20, 100000))
            ->capture_default_str();
        commandLine.add_option("--launches", launches, "How many launches of each player")
            ->check(CLI::Range(1, 1000))
            ->capture_default_str();
        // How the command times a launch: in a process of its own, which prints when its first frame ended.
        commandLine.add_flag("--one-launch", oneLaunch)->group("");
    }

    std::string Run(Playtest& playtest) override {
        if (oneLaunch) return LaunchHere(playtest);
        DriverOptions options = playtest.options;
        options.graphics = true;
        options.drawsEveryFrame = true;
        // A new player and then one who has played for weeks, or both on the save in the folder given.
        std::optional<TemporaryFolder> late;
        DriverOptions returning = options;
        const bool isLateGame = options.dataFolder.empty();
        if (isLateGame) {
            returning.dataFolder = late.emplace().Path();
            std::filesystem::copy(LateGameSave(), returning.dataFolder);
        }

        firstLaunch = LaunchAnew(playtest, options.dataFolder);
        returningLaunch = LaunchAnew(playtest, returning.dataFolder);
        playtest.Attempt("returning", returning, [&](Driver& driver) {
            driver.Launch();
            driver.WaitUntil(MenuIsUsable, "the first screen");
            if (isLateGame) RequireLateGame();
            savedMilliseconds = TimeSaves();
        });
        // The same save in memory, where a save is all encoding.
        DriverOptions inMemory = playtest.options;
        inMemory.dataFolder.clear();
        const auto returningSave = PreferencesFile(returning.dataFolder).Flushed();
        const auto timeScreens = [&](Driver& driver, ScreenFrames& found, ScreenFrames& menu) {
            PreferenceStore& preferences = driver.Device().Preferences();
            preferences.SetAll(returningSave);
            preferences.Flush();
            driver.Launch();
            driver.WaitUntil(MenuIsUsable, "the first screen");
            if (isLateGame) RequireLateGame();
            found = TimeFrames(driver);
            GameController::Current()->GameMode().SetRunState(RunState::Menu);
            menu = TimeFrames(driver);
            if (menu.screen != "Menu") throw std::runtime_error("the main menu did not come up: " + menu.screen);
        };
        playtest.Attempt("screens", inMemory, [&](Driver& driver) {
            timeScreens(driver, foundScreen, mainMenu);
            encodedMilliseconds = TimeSaves();
            encodedKilobytes = static_cast<double>(Core::Current().save.ExportSaveData().size()) / 1e3;
        });
        DriverOptions drawing = inMemory;
        drawing.graphics = drawing.drawsEveryFrame = true;
        playtest.Attempt("drawn screens", drawing,
                         [&](Driver& driver) { timeScreens(driver, foundScreenDrawn, mainMenuDrawn); });

        DriverOptions battling = playtest.options;
        battling.dataFolder.clear();
        battling.graphics = true;
        playtest.Attempt("battles", battling, [&](Driver& driver) { Fight(driver); });

        return fmt::format(
            "launches={} first_frame_ms={} first_screen_ms={} first_screen={} returning_first_frame_ms={} "
            "returning_screen_ms={} returning_screen={} {}_frame_ms={:.3f} {}_frame_p99_ms={:.3f} "
            "{}_drawn_frame_ms={:.2f} {}_drawn_frame_p99_ms={:.2f} {}_drawn_frame_cpu_ms={:.1f} menu_frame_ms={:.3f} "
            "menu_frame_p99_ms={:.3f} menu_drawn_frame_ms={:.2f} menu_drawn_frame_p99_ms={:.2f} "
            "menu_drawn_frame_cpu_ms={:.1f} encode_ms={:.2f} save_kb={:.0f} "
            "save_and_write_ms={:.2f} rss_mb_battle_20={:.0f} rss_mb_battle_{}={:.0f} rss_growth_percent={:.1f} "
            "held_mb_battle_20={:.0f} held_mb_battle_{}={:.0f} peak_rss_mb={:.0f} {}",
            launches, firstLaunch.firstFrame, firstLaunch.usable, firstLaunch.screen, returningLaunch.firstFrame,
            returningLaunch.usable, returningLaunch.screen, foundScreen.screen, foundScreen.mean, foundScreen.screen,
            foundScreen.p99, foundScreen.screen, foundScreenDrawn.mean, foundScreen.screen, foundScreenDrawn.p99,
            foundScreen.screen, foundScreenDrawn.cpu, mainMenu.mean, mainMenu.p99, mainMenuDrawn.mean,
            mainMenuDrawn.p99, mainMenuDrawn.cpu, encodedMilliseconds, encodedKilobytes, savedMilliseconds,
            memoryAt20.resident, fought, memoryAtEnd.resident, 100 * (memoryAtEnd.resident / memoryAt20.resident - 1),
            memoryAt20.held, fought, memoryAtEnd.held, Megabytes("VmHWM"), playtest.Tally());
    }

private:
    struct Memory {
        double resident = 0; // megabytes
        double held = 0;

        static Memory Now() { return {Megabytes("VmRSS"), HeldMegabytes()}; }
    };

    // Medians and, after them, the range, in milliseconds from the start of the process.
    struct LaunchTimes {
        std::string firstFrame;
        std::string usable; // the first screen that takes a tap
        std::string screen;
    };

    struct ScreenFrames {
        std::string screen;
        double mean = 0; // milliseconds
        double p99 = 0;
        double cpu = 0; // milliseconds of all the process's threads, in the mean
    };

    // The launch of the process that was started with --one-launch: when its first frame ended, and how long it then
    // took until a screen took a tap.
    static std::string LaunchHere(Playtest& playtest) {
        DriverOptions options = playtest.options;
        options.graphics = options.drawsEveryFrame = true;
        std::int64_t firstFrame = 0;
        double after = 0; // paced milliseconds
        std::string screen;
        playtest.Attempt("launch", options, [&](Driver& driver) {
            driver.Launch();
            firstFrame = SteadyNanoseconds();
            for (int left = 60 * 60; !MenuIsUsable(); --left) {
                if (left == 0) throw Stall("waited a minute for the first screen; on screen:\n" + OnScreen::Dump());
                const Clock::time_point frame = Clock::now();
                driver.Step();
                after += std::max<double>(MillisecondsSince(frame), Driver::frameLength * 1000);
            }
            screen = ScreenName();
        });
        return fmt::format("first_frame_at_ns={} usable_after_ms={:.1f} screen={} {}", firstFrame, after, screen,
                           playtest.Tally());
    }

    // Each launch on a copy of the save in `saved`, or on a fresh install when that is empty.
    LaunchTimes LaunchAnew(const Playtest& playtest, const std::filesystem::path& saved) const {
        std::vector<double> firstFrames;
        std::vector<double> usable;
        std::string screen;
        for (int launch = 0; launch < launches; ++launch) {
            const TemporaryFolder folder;
            if (!saved.empty()) std::filesystem::copy(saved, folder.Path());
            const std::int64_t start = SteadyNanoseconds();
            const std::string figures =
                RunThisProgram({"--seed", std::to_string(playtest.options.seed), "--size",
                                fmt::format("{}x{}", playtest.options.size.width, playtest.options.size.height),
                                "--data-dir", folder.Path().string(), "measure", "--one-launch"});
            const double firstFrame =
                static_cast<double>(std::stoll(ValueOf(figures, "first_frame_at_ns")) - start) / 1e6;
            firstFrames.push_back(firstFrame);
            usable.push_back(std::max<double>(firstFrame, Driver::frameLength * 1000) +
                             std::stod(ValueOf(figures, "usable_after_ms")));
            screen = ValueOf(figures, "screen");
        }
        const auto summary = [](const std::vector<double>& values) {
            return fmt::format("{:.0f}({:.0f}-{:.0f})", Median(values), std::ranges::min(values),
                               std::ranges::max(values));
        };
        return {summary(firstFrames), summary(usable), screen};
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

    // On the screen that is up, once it has settled.
    static ScreenFrames TimeFrames(Driver& driver) {
        constexpr int frames = 1200;
        driver.Wait(2);
        std::vector<double> times;
        const double cpuStart = CpuMilliseconds();
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point start = Clock::now();
            driver.Step();
            times.push_back(MillisecondsSince(start));
        }
        return {ScreenName(), std::accumulate(times.begin(), times.end(), 0.0) / frames, Percentile99(times),
                (CpuMilliseconds() - cpuStart) / frames};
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
    int launches = 5;
    bool oneLaunch = false;
    int fought = 0;
    LaunchTimes firstLaunch;
    LaunchTimes returningLaunch;
    ScreenFrames foundScreen; // what the returning player finds
    ScreenFrames foundScreenDrawn;
    ScreenFrames mainMenu;
    ScreenFrames mainMenuDrawn;
    double savedMilliseconds = 0; // encoded and written to the data folder
    double encodedMilliseconds = 0;
    double encodedKilobytes = 0;
    Memory memoryAt20;
    Memory memoryAtEnd;
};

const Registered<CommandEntry> measureCommand(
    {"measure", "Times launches, frames of two screens and a save, and tracks memory over many battles",
     MakeCommand<MeasureCommand>});

} // namespace
