/*
 * Checks what survives when the scripted platform is relaunched or built again on the same folder.
 * Preferences come back as last flushed, and the clock goes on from the time stored when a session
 * ended. The last test shows that storing this time goes through the file writer and does not hold
 * up the caller.
 */
#include "platform/scripted/scripted_platform.h"

#include <semaphore>

#include <gmock/gmock.h>

#include "platform/files.h"

TEST(ScriptedPlatform, ARelaunchKeepsOnlyWhatWasFlushed) {
    const TemporaryFolder folder;
    ScriptedPlatform inMemory;
    ScriptedPlatform onDisk(folder.Path());

    for (ScriptedPlatform* platform : {&inMemory, &onDisk}) {
        platform->Preferences().SetInt("level", 1);
        platform->Preferences().Flush();
        platform->Preferences().SetInt("level", 2);
        // The request is still open at the relaunch. If its callback were kept, the Poll below
        // could deliver it to a session that never asked.
        platform->Pictures().Download("https://example.org/a.png", [](auto&) { ADD_FAILURE() << "A stale answer"; });

        platform->Relaunch();
        platform->Poll();
        EXPECT_EQ(platform->Preferences().GetInt("level"), 1);
    }
}

TEST(ScriptedPlatform, OneOnTheSameFolderGoesOnFromTheTrustedTimeOfTheLastSession) {
    const TemporaryFolder folder;
    constexpr int64_t hour = 3600 * DeviceClock::ticksPerSecond;
    const int64_t firstMoment = ScriptedClock().utc;
    {
        ScriptedPlatform earlier(folder.Path());
        earlier.Clock().Advance(5 * 3600);
        // The device's clock is now two hours slow, but the stored time must be the true one: the
        // next session starts five hours on, not three.
        earlier.Clock().deviceError = -2 * hour;
        earlier.Clock().EndSession();
        earlier.Clock().Advance(3600); // never ended, as in a process that was killed
    }
    EXPECT_EQ(ScriptedPlatform(folder.Path()).Clock().UtcNow(), firstMoment + 5 * hour);
    EXPECT_EQ(ScriptedPlatform().Clock().UtcNow(), firstMoment);

    // Neither an unparsable text, a time before the first moment nor a number too large for 64
    // bits may move the clock.
    for (const std::string damaged : {"", "soon", "-1", "1", "99999999999999999999"}) {
        Files::Replace(folder.Path() / "scripted_clock.txt", damaged);
        EXPECT_EQ(ScriptedPlatform(folder.Path()).Clock().UtcNow(), firstMoment) << damaged;
    }
}

// A session ends at every pause; its time reaches the file while play goes on, however slow the disk.
TEST(ScriptedPlatform, AClockEndsItsSessionWithoutWaitingForTheDisk) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "scripted_clock.txt";
    std::binary_semaphore disk(0);
    FileWriter writer([&](const std::filesystem::path& written, std::string_view content) {
        disk.acquire();
        Files::Replace(written, content);
    });
    ScriptedClock clock(file, writer);
    clock.Advance(3600);
    clock.EndSession(); // would never return if it waited for the held disk
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ScriptedClock(file, writer).utc, clock.utc) << "a clock made meanwhile goes on from the time given";

    // EndSession was called once, so one permit lets its single write through.
    disk.release();
    writer.Wait(file);
    EXPECT_EQ(Files::Read(file), std::to_string(clock.utc) + "\n");
}
