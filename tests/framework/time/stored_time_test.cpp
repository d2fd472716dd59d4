#include "framework/time/stored_time.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "platform/scripted/scripted_platform.h"

namespace {

using StoredTime::BackTo;

class StoredTimeTest : public testing::Test {
protected:
    StoredTimeTest() { platform.Clock().utcOffset = -5 * TimeSpan::ticksPerHour; }

    ScriptedPlatform platform;
    Application app{platform};
};

TEST_F(StoredTimeTest, BringsBackOnlyATimeAfterNowToNowOrToItsLocalMidnight) {
    struct Case {
        DateTime now, stored;
        BackTo to;
        DateTime expected;
    };
    const DateTime noon(2025, 3, 3, 12);
    const Case cases[] = {
        {noon, DateTime(2025, 3, 3, 11), BackTo::Now, DateTime(2025, 3, 3, 11)},
        {noon, noon, BackTo::LocalMidnight, noon},
        {noon, DateTime(2025, 9, 1), BackTo::Now, noon},
        // 07:00 local time, whose midnight was at 05:00 UTC.
        {noon, DateTime(2025, 9, 1), BackTo::LocalMidnight, DateTime(2025, 3, 3, 5)},
        // 22:00 local time of the day before.
        {DateTime(2025, 3, 3, 3), DateTime(2025, 3, 3, 4), BackTo::LocalMidnight, DateTime(2025, 3, 2, 5)},
    };
    for (const Case& c : cases) {
        DateTime stored = c.stored;
        const TimeSpan back = StoredTime::BringBack(stored, c.now, c.to);
        EXPECT_EQ(stored, c.expected) << c.stored.Ticks();
        EXPECT_EQ(back, c.stored - c.expected);
    }
}

TEST_F(StoredTimeTest, ADeadlineSetAfterNowEndsOneSpanFromNow) {
    const DateTime now(2025, 3, 3, 12);
    const TimeSpan span(4, 0, 0);
    for (const auto& [deadline, expected] :
         {std::pair(now + span, now + span), std::pair(now.AddHours(1), now.AddHours(1)),
          std::pair(now.AddDays(90), now + span)}) {
        DateTime moved = deadline;
        EXPECT_EQ(StoredTime::BringBackDeadline(moved, span, now), deadline - expected);
        EXPECT_EQ(moved, expected);
    }
}

} // namespace
