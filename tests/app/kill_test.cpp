// The shipped program killed again and again, at any moment and just after it has written its save: every next start
// must find the last save, or the one before it, whole.
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/core/application.h"
#include "framework/core/core.h"
#include "platform/files.h"
#include "platform/scripted/scripted_platform.h"
#include "support/child_process.h"

namespace fs = std::filesystem;

namespace {

constexpr int killsByDefault = 12;
constexpr int killedStatus = 128 + SIGKILL;

// How many; SKIRMVALE_KILLS asks for more.
int Kills() {
    const char* chosen = std::getenv("SKIRMVALE_KILLS");
    return chosen ? std::max(1, std::atoi(chosen)) : killsByDefault;
}

class SlowKillTest : public testing::Test {
protected:
    ChildProcess Start() {
        return ChildProcess({"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "ALSOFT_DRIVERS=null",
                             "XDG_DATA_HOME=" + home.Path().string(), "SDL_VIDEODRIVER=offscreen",
                             BuiltProgram("skirmvale"), "--data-dir", data, "--size", "180x320"});
    }

    // The record that the save's slot number points at, when the file holds one.
    std::optional<std::string> CurrentRecord() const {
        const nlohmann::json file = nlohmann::json::parse(Files::Read(data / "preferences.json").value_or(""), nullptr,
                                                          /*allow_exceptions=*/false);
        if (!file.is_object()) return std::nullopt;
        const std::string key = "_secured_";
        const int slot = file.value(key + "_LastSlot", 0);
        const std::string slotKey = slot == 0 ? key : fmt::format("{}_{}", key, slot);
        if (!file.contains(slotKey) || !file[slotKey].is_string()) return std::nullopt;
        return file[slotKey].get<std::string>();
    }

    // Notes each new record while the game runs, answering whether it still ran when the kill came. A quit, which
    // saves, is begun first unless the kill comes while the game is starting; the kill then comes at a moment drawn
    // from the next few milliseconds, or just after a record has reached the disk.
    bool RunUntilTheKill(const ChildProcess& game, std::mt19937& random) {
        const auto Ms = [&](int least, int most) {
            return std::chrono::microseconds(std::uniform_int_distribution(least * 1000, most * 1000)(random));
        };
        const int kind = std::uniform_int_distribution(0, 2)(random);
        auto deadline = std::chrono::steady_clock::now() + Ms(kind == 0 ? 0 : 300, 2500);
        bool quitting = false;
        while (game.IsRunning()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                if (kind == 0 || quitting) break;
                ::kill(game.Id(), SIGTERM);
                quitting = true;
                deadline = std::chrono::steady_clock::now() + (kind == 1 ? Ms(0, 60) : Ms(500, 500));
            }
            if (const std::optional<std::string> record = CurrentRecord(); record && record != saves.back()) {
                saves.push_back(*record);
                if (kind == 2 && quitting) deadline = std::chrono::steady_clock::now() + Ms(0, 3);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const bool running = game.IsRunning();
        ::kill(game.Id(), SIGKILL);
        return running;
    }

    // What the next start loads, through the game's own storage with the keys that it ships.
    std::pair<std::string, bool> Load() const {
        ScriptedPlatform platform(data);
        Application app(platform);
        SecureStorage& storage = app.Local<Core>().save.secure;
        storage.Initialize();
        return {platform.Preferences().GetString(storage.PreferenceKey()), storage.HasKey("LastAppVersion")};
    }

    // A player who has agreed to the terms and started the game once, so that every start goes on into the game.
    void Install() {
        Driver driver({.dataFolder = data});
        driver.Launch();
        driver.WaitForGame();
        driver.Quit();
        saves.push_back(CurrentRecord().value());
    }

    TemporaryFolder home;
    fs::path data = home.Path() / "skirmvale";
    std::vector<std::string> saves{""}; // from a new game on
};

} // namespace

TEST_F(SlowKillTest, EveryStartAfterAKillHasTheLastOrThePreviousSave) {
    std::mt19937 random(7);
    Install();
    int starts = 0;
    for (int kill = 1; kill <= Kills(); ++starts) {
        ChildProcess game = Start();
        const bool running = RunUntilTheKill(game, random);
        const int status = game.Wait();
        // A game that is quitting may end of itself between the last look and the kill.
        const bool killed = running && status == killedStatus;
        ASSERT_EQ(status, killed ? killedStatus : 0) << "kill " << kill << "\n" << game.Output();
        EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("could not be read"))) << "kill " << kill;
        if (killed) ++kill;

        const std::string last = saves.back();
        if (const std::optional<std::string> onDisk = CurrentRecord(); onDisk && *onDisk != last) {
            saves.push_back(*onDisk);
        }
        const auto [loaded, isAGame] = Load();
        const std::string previous = saves.size() > 1 ? saves[saves.size() - 2] : "";
        ASSERT_THAT(loaded, testing::AnyOf(saves.back(), previous)) << "kill " << kill << " of " << saves.size() - 1;
        EXPECT_EQ(isAGame, !loaded.empty()) << "kill " << kill << ": the save did not load";
        if (loaded != saves.back()) saves.push_back(loaded); // the start falls back, and goes on from there
    }
    for (const fs::path& entry : fs::directory_iterator(data)) {
        EXPECT_THAT(entry.filename().string(), testing::Not(testing::HasSubstr("unreadable")));
    }
    RecordProperty("saves", static_cast<int>(saves.size()) - 1);
    RecordProperty("starts", starts);
    EXPECT_GT(saves.size(), 2u) << "the game never saved";
}
