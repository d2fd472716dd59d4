#include "platform/desktop/desktop_clock.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/scripted/temporary_folder.h"

namespace {

constexpr int64_t hour = 3600 * DeviceClock::ticksPerSecond;

double HoursThatTheDeviceIsAhead(const DesktopClock& clock) {
    return static_cast<double>(clock.UtcNow() - clock.TrustedUtcNow()) / hour;
}

} // namespace

TEST(DesktopClock, TheTrustedTimeCarriesOverBetweenRunsUntilTheMachineIsRebooted) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "clock.txt";
    DesktopClock(folder.Path()).EndSession();
    std::string bootId;
    int64_t bootTime = 0;
    ASSERT_TRUE(std::ifstream(file) >> bootId >> bootTime);

    // To the next run, this looks as if the device had been set five hours ahead meanwhile.
    Files::Replace(file, fmt::format("{} {}", bootId, bootTime - 5 * hour));
    EXPECT_NEAR(HoursThatTheDeviceIsAhead(DesktopClock(folder.Path())), 5, 0.1);

    for (const std::string& stale : {fmt::format("earlier-boot {}", bootTime - 5 * hour), bootId + " 1", bootId}) {
        Files::Replace(file, stale);
        EXPECT_NEAR(HoursThatTheDeviceIsAhead(DesktopClock(folder.Path())), 0, 0.1) << stale;
    }
}

TEST(DesktopClock, TheOffsetFollowsSummerTime) {
    const TemporaryFolder folder;
    DesktopClock clock(folder.Path());
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    clock.StartSession();

    const int64_t changeOver = DeviceClock::unixEpoch + 1'743'296'400 * DeviceClock::ticksPerSecond; // 30 March 2025
    EXPECT_EQ(clock.UtcOffset(changeOver - 1), hour);
    EXPECT_EQ(clock.UtcOffset(changeOver), 2 * hour);
    unsetenv("TZ");
}

// Another account's file, or a failing disk, is no sign of damage: the next start must still find what it holds.
TEST(DesktopClock, AFileThatCannotBeOpenedIsLeftAsItIs) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "clock.txt";
    std::filesystem::create_symlink("clock.txt", file); // open(2) gives ELOOP, as it gives EACCES for another's file
    testing::internal::CaptureStderr();
    DesktopClock clock(folder.Path());
    EXPECT_NEAR(HoursThatTheDeviceIsAhead(clock), 0, 0.1);
    clock.EndSession();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("The trusted clock cannot be read, and is left as it is: cannot read "
                                      "[^\n]*clock.txt: Too many levels of symbolic links\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "written over";
}
