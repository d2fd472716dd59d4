// Saves that do not reach the disk: the game must know it, and must never write over what it could not keep.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "framework/core/core.h"
#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"
#include "support/engine_test.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

// Writes as Files::Replace does, but fails where `isFull` says the disk has no room.
FileWriter::WriteFile FullDisk(const std::function<bool(const fs::path&)>& isFull) {
    return [isFull](const fs::path& file, std::string_view content) {
        if (isFull(file)) throw std::system_error(ENOSPC, std::generic_category(), "cannot write " + file.string());
        Files::Replace(file, content);
    };
}

bool IsCopyAside(const fs::path& file) {
    return file.filename().string().find(".unreadable-") != std::string::npos;
}

} // namespace

TEST(SaveFailure, RecordsThatCannotBeKeptAreNeverSavedOverAndEachSaveTriesTheCopyAgain) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    bool copiesFit = false;
    const FileWriter::WriteFile write = FullDisk([&](const fs::path& path) { return IsCopyAside(path) && !copiesFit; });
    const auto start = [&](const std::function<void(ScriptedPlatform&, SaveGameManager&)>& play) {
        ScriptedPlatform platform(folder.Path(), write);
        Application app(platform);
        SaveGameManager& save = app.Local<Core>().save;
        save.CreateOrLoadSaveData(false);
        play(platform, save);
        app.Quit();
    };
    const auto saveGold = [](SaveGameManager& save, int gold) {
        save.secure.SetInt("gold", gold);
        return save.SaveGame();
    };
    for (const int gold : {1, 2}) start([&](ScriptedPlatform&, SaveGameManager& save) { saveGold(save, gold); });
    start([](ScriptedPlatform& platform, SaveGameManager&) {
        PreferenceStore& stored = platform.Preferences();
        for (const char* key : {"_secured_", "_secured__1"}) {
            std::string record = stored.GetString(key);
            record.at(40) = record[40] == 'A' ? 'B' : 'A';
            stored.SetString(key, record);
        }
        stored.Flush();
    });
    const std::optional<std::string> damaged = Files::Read(file);
    TakeLoggedErrors();

    for (int starts = 0; starts < 2; ++starts) {
        start([&](ScriptedPlatform& platform, SaveGameManager& save) {
            EXPECT_THAT(platform.Screen().messages,
                        ElementsAre(AllOf(HasSubstr("no copy of it could be kept"), HasSubstr("No space left"))));
            for (int gold = 10; gold < 13; ++gold) EXPECT_FALSE(saveGold(save, gold));
            EXPECT_THAT(save.secure.SaveFailure(), Optional(HasSubstr("no copy of it could be kept")));
        });
        EXPECT_EQ(Files::Read(file), damaged) << "start " << starts;
        EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("could not be kept"))) << "start " << starts;
    }

    // Room is made during play: the next save keeps the copy first.
    start([&](ScriptedPlatform&, SaveGameManager& save) {
        EXPECT_FALSE(saveGold(save, 20));
        copiesFit = true;
        EXPECT_TRUE(saveGold(save, 21));
        EXPECT_EQ(save.secure.SaveFailure(), std::nullopt);
    });
    EXPECT_EQ(Files::Read(file.string() + ".unreadable-1"), damaged);
    EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("were kept in a copy")));
    // The other damaged record outlives that save, and is in the copy already.
    start([](ScriptedPlatform& platform, SaveGameManager& save) {
        EXPECT_EQ(save.secure.GetInt("gold"), 21);
        EXPECT_THAT(platform.Screen().messages, IsEmpty());
    });
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(HasSubstr("The older record of slot"),
                            EndsWith("were kept in a copy of the preferences, " + file.string() + ".unreadable-1")));
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-2"));
}

// The preferences are written in the background, so a write that fails is learnt of at the next flush; a quit waits
// for its last write.
TEST(SaveFailure, IsKnownFromTheFlushAfterAFailedWriteUntilALaterWriteHasWorked) {
    const TemporaryFolder folder;
    std::atomic<bool> full = false;
    // While it is shut, a write of the preferences stays under way.
    struct Gate {
        void Set(bool isOpen) {
            {
                const std::lock_guard lock(mutex);
                open = isOpen;
            }
            opened.notify_all();
        }
        void Pass() {
            std::unique_lock lock(mutex);
            opened.wait(lock, [&] { return open; });
        }
        std::mutex mutex;
        std::condition_variable opened;
        bool open = true;
    } disk;
    ScriptedPlatform platform(folder.Path(), FullDisk([&](const fs::path& path) {
                                  if (path.filename() != "preferences.json") return false;
                                  disk.Pass();
                                  return full.load();
                              }));
    Application app(platform);
    SecureStorage& storage = app.Local<Core>().save.secure;
    storage.Initialize();
    const auto hand = [&](int gold) {
        storage.SetInt("gold", gold);
        storage.Save();
        return storage.SaveFailure();
    };
    const auto save = [&](int gold) {
        hand(gold);
        platform.Writer().WaitForAll();
        return storage.SaveFailure();
    };
    EXPECT_EQ(save(1), std::nullopt);
    full = true;
    EXPECT_EQ(save(2), std::nullopt) << "not learnt of yet";
    EXPECT_THAT(save(3), Optional(HasSubstr("No space left on device")));
    full = false;
    EXPECT_THAT(save(4), Optional(HasSubstr("No space left on device"))) << "of the third save";
    EXPECT_EQ(save(5), std::nullopt);
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(2));

    // Saving has not worked again while the write after a failure is still under way.
    full = true;
    save(6);
    EXPECT_THAT(save(7), Optional(HasSubstr("No space left on device")));
    full = false;
    disk.Set(false);
    EXPECT_THAT(hand(8), Optional(HasSubstr("No space left on device"))) << "of the seventh save";
    EXPECT_THAT(hand(9), Optional(HasSubstr("No space left on device"))) << "the eighth is being written";
    disk.Set(true);
    platform.Writer().WaitForAll();
    EXPECT_EQ(save(10), std::nullopt);
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(2));

    // A quit waits for its last write, which fails only once the quit is under way.
    full = true;
    disk.Set(false);
    hand(11);
    const std::jthread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        disk.Set(true);
    });
    app.Quit();
    EXPECT_THAT(storage.SaveFailure(), Optional(HasSubstr("No space left on device")));
    EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("No space left on device")));
}
