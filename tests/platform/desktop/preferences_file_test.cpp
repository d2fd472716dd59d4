#include "platform/desktop/preferences_file.h"

#include <csignal>
#include <random>
#include <semaphore>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// Makes writes fail part of the way through a file, as they do on a full disk.
class DiskWithRoomFor {
public:
    explicit DiskWithRoomFor(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limited{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }

    ~DiskWithRoomFor() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesFileTest : public testing::Test {
protected:
    static std::string SaveText(int generation) { return std::string(100'000, 'a' + generation % 26); }

    static void Save(PreferenceStore& preferences, int generation) {
        preferences.SetInt("generation", generation);
        preferences.SetString("save", SaveText(generation));
        preferences.Flush();
    }

    // Writes a byte to `progress` after each flush has reached the disk.
    [[noreturn]] void SaveUntilKilled(int progress) noexcept {
        PreferencesFile preferences = Open();
        do {
            Save(preferences, preferences.GetInt("generation") + 1);
            writer.Wait(file);
        } while (write(progress, ".", 1) == 1);
        _exit(1);
    }

    // Kills a process that saves over and over, at a random point of a flush. Answers how many it had finished.
    int KillWhileSaving(std::mt19937& chance) {
        int progress[2];
        EXPECT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("cannot fork");
        if (saver == 0) SaveUntilKilled(progress[1]);
        close(progress[1]);

        char byte;
        int flushes = static_cast<int>(read(progress[0], &byte, 1));
        const auto start = std::chrono::steady_clock::now();
        flushes += static_cast<int>(read(progress[0], &byte, 1));
        const auto oneFlush = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(oneFlush * std::uniform_real_distribution()(chance));

        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(progress[0], &byte, 1) == 1) ++flushes;
        close(progress[0]);
        return flushes;
    }

    PreferencesFile Open() { return PreferencesFile(folder.Path(), writer); }

    TemporaryFolder folder;
    FileWriter writer;
    fs::path file = folder.Path() / "preferences.json";
};

using SlowPreferencesFileTest = PreferencesFileTest;

} // namespace

TEST_F(PreferencesFileTest, FlushedValuesComeBackWithTheirTypesInAPrivateFile) {
    PreferencesFile written = Open();
    written.SetInt("int", -2147483647 - 1);
    written.SetFloat("whole", 1);
    written.SetFloat("fraction", 0.1f);
    written.SetFloat("infinite", INFINITY);
    written.SetString("text", "\"Zoë\"\n");
    written.SetInt("deleted", 1);
    written.DeleteKey("deleted");
    written.Flush();
    written.SetInt("unflushed", 1);

    const PreferencesFile read = Open();
    EXPECT_EQ(read.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(read.GetFloat("whole"), 1);
    EXPECT_EQ(read.GetInt("whole", 7), 7);
    EXPECT_EQ(read.GetFloat("fraction"), 0.1f);
    EXPECT_EQ(read.GetString("text"), "\"Zoë\"\n");
    EXPECT_FALSE(read.HasKey("deleted"));
    EXPECT_FALSE(read.HasKey("unflushed"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesFileTest, EachUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    const std::vector<std::string> damaged = {"", R"({"save": "cut o)", "[1]", R"("a")"};
    for (const std::string& content : damaged) {
        Files::Replace(file, content);
        PreferencesFile preferences = Open();
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_THAT(preferences.TakeReadProblems(),
                    testing::ElementsAre(testing::StartsWith("The preferences could not be read, and were set aside")));
        Save(preferences, 1);
        writer.Wait(file);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", file.string(), i + 1)), damaged[i]);
    }
}

// Another account's file, or a failing disk, is no sign of damage: nothing may take the file's place.
TEST_F(PreferencesFileTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
    fs::create_directories(file / "inside"); // read(2) gives EISDIR, as it gives EACCES for another account's file
    EXPECT_THROW(Open(), SaveUnreadable);
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}

// An entry of a type that no preference has costs only itself: the rest of the file is read, and nothing is set aside.
TEST_F(PreferencesFileTest, AnEntryOfAnotherTypeIsLeftOutAlone) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, std::string> entries[] = {
        {"null", "null"},
        {"true", "true"},
        {"false", "false"},
        {"[]", "an array"},
        {"{}", "an object"},
        {"4294967296", "4294967296"},
        {"-2147483649", "-2147483649"},
        {"1e300", "1e+300"},
        {deep, "an array"},
    };
    for (const auto& [json, held] : entries) {
        Files::Replace(file, R"({"_LastSlot": 1, "lowFPS": )" + json + R"(, "save": "kept", "volume": 0.5})");
        PreferencesFile preferences = Open();
        EXPECT_EQ(preferences.GetInt("_LastSlot"), 1) << held;
        EXPECT_EQ(preferences.GetString("save"), "kept") << held;
        EXPECT_EQ(preferences.GetFloat("volume"), 0.5f) << held;
        EXPECT_FALSE(preferences.HasKey("lowFPS")) << held;
        EXPECT_TRUE(preferences.IsLeftOut("lowFPS")) << held;
        EXPECT_FALSE(preferences.IsLeftOut("save")) << held;
        EXPECT_THAT(preferences.TakeReadProblems(), testing::ElementsAre("The preference \"lowFPS\" holds " + held +
                                                                         ", which no preference can, and is left out"));
        EXPECT_THAT(preferences.TakeReadProblems(), testing::IsEmpty()) << "once";
    }
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}

// A file that can be read but holds records that cannot is copied, and goes on being used.
TEST_F(PreferencesFileTest, ACopyIsKeptUnderTheNextFreeNameAndTheFileStays) {
    EXPECT_EQ(Open().CopyAside(), std::nullopt) << "no file yet";
    Files::Replace(file, "[1]");
    PreferencesFile preferences = Open(); // which sets that one aside, as the first
    Save(preferences, 1);
    writer.Wait(file);
    const std::optional<std::string> stored = Files::Read(file);
    EXPECT_EQ(preferences.CopyAside(), fs::path(file.string() + ".unreadable-2"));
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-2"), stored);
    EXPECT_EQ(Files::Read(file), stored);
    EXPECT_EQ(fs::status(file.string() + ".unreadable-2").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Open().GetInt("generation"), 1);

    // The same content again is kept once; a changed one gets a copy of its own, of the save still being written.
    EXPECT_EQ(Open().CopyAside(), fs::path(file.string() + ".unreadable-2"));
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-3"));
    Save(preferences, 2);
    EXPECT_EQ(preferences.CopyAside(), fs::path(file.string() + ".unreadable-3"));
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-3"), Files::Read(file));
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-2"), stored);
}

TEST_F(PreferencesFileTest, AFullDiskIsReportedAndLosesNothing) {
    PreferencesFile preferences = Open();
    Save(preferences, 1);
    writer.Wait(file);

    {
        const DiskWithRoomFor disk(50'000);
        Save(preferences, 2);
        writer.Wait(file);
    }
    EXPECT_TRUE(Open().GetString("save") == SaveText(1));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // The next flush reports it, and writes the changes again.
    EXPECT_THROW(preferences.Flush(), std::runtime_error);
    EXPECT_TRUE(Open().GetString("save") == SaveText(2));
    EXPECT_NO_THROW(preferences.Flush());
}

TEST_F(PreferencesFileTest, AFlushGoesOnWhileTheDiskIsSlowAndTheFileEndsWithTheNewestWhole) {
    Files::Replace(file, R"({"generation": 0})");
    std::counting_semaphore disk(0);
    FileWriter slowDisk([&](const fs::path& written, std::string_view content) {
        disk.acquire();
        Files::Replace(written, content);
    });
    PreferencesFile preferences(folder.Path(), slowDisk);
    for (int generation = 1; generation <= 3; ++generation) Save(preferences, generation);
    EXPECT_EQ(PreferencesFile(folder.Path()).GetInt("generation"), 0); // none of them is on the disk yet

    disk.release(2); // the first one handed over, and the newest of the others
    const PreferencesFile read(folder.Path(), slowDisk);
    EXPECT_EQ(read.GetInt("generation"), 3);
    EXPECT_TRUE(read.GetString("save") == SaveText(3));
}

TEST_F(SlowPreferencesFileTest, AProcessKilledWhileFlushingLeavesTheOldOrTheNewContent) {
    std::mt19937 chance(1);
    int generation = 0;
    for (int round = 0; round < 100; ++round) {
        const int lastFinished = generation + KillWhileSaving(chance);

        const PreferencesFile preferences = Open();
        generation = preferences.GetInt("generation");
        ASSERT_THAT(generation, testing::AnyOf(lastFinished, lastFinished + 1));
        ASSERT_TRUE(preferences.GetString("save") == SaveText(generation));
    }
}
