#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/data_folder_lock.h"
#include "platform/files.h"
#include "platform/installed_assets.h"
#include "support/child_process.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    // The save is damaged, so a start that gets as far as reading it sets it aside.
    ProgramTest() {
        fs::create_directory(data);
        Files::Replace(save, "damaged");
    }

    ChildProcess Start(const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> command = {"--unset=DISPLAY",
                                            "--unset=WAYLAND_DISPLAY",
                                            "ALSOFT_DRIVERS=null",
                                            "XDG_DATA_HOME=" + home.Path().string(),
                                            "SDL_VIDEODRIVER=" + videoDriver,
                                            program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return ChildProcess(command);
    }

    void ExpectRefusal(const std::vector<std::string>& arguments, const std::string& reason) {
        ChildProcess game = Start(arguments);
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << reason;
        EXPECT_THAT(game.Output(), testing::MatchesRegex("skirmvale: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_EQ(Files::Read(save), "damaged") << reason;
    }

    TemporaryFolder home;
    fs::path data = home.Path() / "skirmvale";
    fs::path save = data / "preferences.json";
    fs::path program = BuiltProgram("skirmvale");
    std::string videoDriver = "offscreen";
};

using SlowProgramTest = ProgramTest;

} // namespace

TEST_F(ProgramTest, TellsItsVersionAndOptions) {
    for (const auto& [option, answer] : {std::pair{"--version", "Skirmvale 1."}, {"--help", "--data-dir DIR"}}) {
        ChildProcess game = Start({option});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST_F(ProgramTest, RefusesToStartInOneLineAndLeavesTheSaveAlone) {
    ExpectRefusal({"--fullscreen"}, "--fullscreen");
    for (const char* size : {"540", "540x", "0x0", "540x1170x2", "99999999999x500"})
        ExpectRefusal({"--size", size}, size);
    ExpectRefusal({"--data-dir", save / "below-a-file"}, "cannot write to the data folder");
    ExpectRefusal({"--data-dir", ""}, "--data-dir");
    {
        const DataFolderLock firstCopy(data);
        ExpectRefusal({}, "another copy");
    }

    videoDriver = "";
    ExpectRefusal({}, "cannot open the display");

    fs::create_directory(home.Path() / "bin");
    fs::copy(program, home.Path() / "bin");
    program = home.Path() / "bin/skirmvale";
    ExpectRefusal({}, "assets are missing");

    // One file short, and that one not needed until the first text is drawn.
    const fs::path assets = home.Path() / "assets";
    fs::create_directory(assets);
    for (const fs::path& entry : fs::directory_iterator(InstalledAssetsFolder())) {
        const fs::path copy = assets / entry.filename();
        entry.filename() == "fonts" ? fs::copy(entry, copy) : fs::create_symlink(entry, copy);
    }
    ASSERT_TRUE(fs::remove(assets / "fonts/LeagueSpartan-Bold.otf"));
    ExpectRefusal({}, "assets are missing.*LeagueSpartan-Bold.otf");
}

// As for a data folder that cannot be written to, the player is told, and nothing takes the save's place.
TEST_F(ProgramTest, RefusesToStartOnASaveThatCannotBeOpened) {
    fs::remove(save);
    fs::create_directories(save / "inside"); // read(2) gives EISDIR, as it gives EACCES for another account's file
    ChildProcess game = Start({"--size", "180x320"});
    // A game that started over it would have set it aside, and would play on.
    while (game.IsRunning() && fs::is_directory(save / "inside")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::is_directory(save / "inside"));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(),
                testing::MatchesRegex("skirmvale: cannot read the save [^\n]*preferences.json: [^\n]*\n"));
    EXPECT_FALSE(fs::exists(save.string() + ".unreadable-1"));
}

// A closed terminal sends SIGHUP.
TEST_F(SlowProgramTest, QuitsInOrderOnASignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Files::Replace(save, "damaged");
        ChildProcess game = Start({"--size", "180x320"});
        while (game.IsRunning() && Files::Read(save) == "damaged") {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(game.Id(), signal);
        EXPECT_EQ(game.Wait(), 0) << strsignal(signal) << "\n" << game.Output();
    }
}

TEST_F(SlowProgramTest, AQuitWhoseLastSaveFailedExitsWithTheError) {
    // Where each new content of the preferences is written first: while it is taken, as on a full disk, no write lands.
    fs::create_directories(data / "preferences.json.tmp" / "full");
    ChildProcess game = Start({"--size", "180x320"});
    // A failed write is learnt of at the next flush.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (game.IsRunning() && game.Output().find("preferences.json.tmp") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(game.Id(), SIGTERM);
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("skirmvale: the game could not be saved: cannot open"));
}
