/*
 * Converts between local time and UTC on a scripted platform whose offset changes twice a year.
 */
#include "engine/time/device_time.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "platform/scripted/scripted_platform.h"

namespace {

// Five hours behind UTC, and four from 9 March to 2 November 2025, changing at 02:00 local time.
class SummerTimePlatform : public ScriptedPlatform {
    struct ZonedClock : ScriptedClock {
        int64_t UtcOffset(int64_t ticks) const override {
            // The ticks are in UTC: 02:00 local is 07:00 at five hours behind and 06:00 at four.
            const bool isSummer =
                DateTime(ticks) >= DateTime(2025, 3, 9, 7) && DateTime(ticks) < DateTime(2025, 11, 2, 6);
            return (isSummer ? -4 : -5) * TimeSpan::ticksPerHour;
        }
    };

    ScriptedClock& Clock() override { return zonedClock; }

    ZonedClock zonedClock;
};

TEST(DeviceTime, FollowsTheChangesToAndFromSummerTime) {
    using namespace DeviceTime;
    SummerTimePlatform platform;
    const Application app(platform);

    EXPECT_EQ((ToUtc({2025, 3, 10}) - ToUtc({2025, 3, 9})).TotalHours(), 23);
    EXPECT_EQ((ToUtc({2025, 11, 3}) - ToUtc({2025, 11, 2})).TotalHours(), 25);
    // 02:30 is skipped that night, so it is read with the winter offset: 07:30 UTC, shown as
    // 03:30.
    EXPECT_EQ(ToLocal(ToUtc({2025, 3, 9, 2, 30})), DateTime(2025, 3, 9, 3, 30));
    // 01:30 occurs twice, and the earlier, summer one is chosen.
    EXPECT_EQ(ToUtc({2025, 11, 2, 1, 30}), DateTime(2025, 11, 2, 5, 30));
    EXPECT_EQ(ToLocal(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(ToUtc(DateTime::MaxValue()), DateTime::MaxValue());
}

} // namespace
