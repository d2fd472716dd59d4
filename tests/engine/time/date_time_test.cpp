/*
 * Checks the calendar arithmetic of dates and spans at leap years and at both ends of their range,
 * where the plain operators throw and ClampedPlus stops at the limit.
 */
#include "engine/time/date_time.h"

#include <gmock/gmock.h>

namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().Date(), DateTime(9999, 12, 31));
    // 2028 is a leap year, but 2100 is not, since a century must be divisible by 400.
    EXPECT_EQ(DateTime(2028, 12, 31, 23, 59, 59).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2100, 2, 28).AddDays(1), DateTime(2100, 3, 1));
}

TEST(DateTime, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
}

TEST(DateTime, AClampedAdditionEndsAtTheNearestDateThereIs) {
    const DateTime last = DateTime::MaxValue(), first = DateTime::MinValue(), day(2026, 5, 1);
    // The cases cross midnight and a month's end, overshoot both limits by one tick and by the
    // largest span, and once land exactly on the last date.
    const struct {
        DateTime date;
        TimeSpan span;
        DateTime sum;
    } cases[] = {
        {day, TimeSpan::FromHours(30), DateTime(2026, 5, 2, 6)},
        {day, -TimeSpan::FromDays(1), DateTime(2026, 4, 30)},
        {last, TimeSpan(1), last},
        {last, TimeSpan::MaxValue(), last},
        {last - TimeSpan(1), TimeSpan(1), last},
        {first, TimeSpan(-1), first},
        {first, TimeSpan::MinValue(), first},
        {day, TimeSpan::MinValue(), first},
    };
    for (const auto& [date, span, sum] : cases) {
        SCOPED_TRACE(span.Ticks());
        EXPECT_EQ(date.ClampedPlus(span), sum);
    }
}

} // namespace
