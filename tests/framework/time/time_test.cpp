#include "framework/time/api_timer.h"
#include "framework/time/time_formatter.h"
#include "framework/time/timer.h"
#include "support/engine_test.h"

namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, IsDoneOnlyPastItsEnd) {
    Timer timer(1, true);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(timer.IsRunning());

    timer.StartOnce(0.5f);
    app->Step(0.25f);
    EXPECT_EQ(timer.LerpValue(), 0.5f);
    EXPECT_EQ(timer.ToString(2, "s"), "0.25s");
    app->Step(0.25f);
    EXPECT_FALSE(timer.IsDone());
    Step();
    EXPECT_TRUE(timer.IsDone());

    timer.Start();
    Run(0.9f);
    EXPECT_FALSE(timer.IsDone());
    timer.Stop();
    EXPECT_EQ(timer.LerpValue(), 0);
}

TEST_F(TimerTest, ATickingTimerIsDoneAtItsEndAndDeafWhileStopped) {
    TickingTimer timer;
    timer.HandleUpdate(5);
    EXPECT_FALSE(timer.IsDone());
    timer.Start();
    timer.HandleUpdate(0.5f);
    EXPECT_FALSE(timer.IsDone());
    timer.HandleUpdate(0.5f);
    EXPECT_TRUE(timer.IsDone());
    timer.Stop();
    EXPECT_FALSE(timer.IsDone());
}

TEST_F(TimerTest, AProfileReportsTicksAndThenWholeMilliseconds) {
    const ApiTimer timer("Load");
    EXPECT_EQ(timer.Report(), "Profiled Load: 0 ticks ");
    platform.Clock().Advance(0.0125);
    EXPECT_EQ(timer.Report(), "Profiled Load: 12.00ms ");
}

TEST(TimeFormatterTest, PicksTheFormatBySize) {
    const std::pair<TimeSpan, const char*> cases[] = {{{0, 0, 45}, "0:45"},
                                                      {{0, 59, 59}, "59:59"},
                                                      {{2, 30, 0}, "3 hours"},
                                                      {{23, 45, 0}, "24 hours"},
                                                      {{29, 0, 0}, "1 days"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(TimeFormatter::Format(span), text);
        EXPECT_EQ(CoreTimeFormatter().Format(span), text);
    }

    const TimeFormats formats{.am_FormatDays = "{0}d {1}h", .am_FormatDaysNoHours = "{0}d"};
    EXPECT_EQ(TimeFormatter::Format({24, 59, 0}, &formats), "1d");
    EXPECT_EQ(TimeFormatter::Format({25, 0, 0}, &formats), "1d 1h");
}

TEST(TimeFormatterTest, SecondsRoundUpAndCarry) {
    EXPECT_EQ(TimeFormatter::FloatToTime(0.1f), "0:01");
    EXPECT_EQ(TimeFormatter::FloatToTime(59.2f), "1:00");

    const std::pair<float, const char*> cases[] = {{65, "1:05"},         {600, "10:00"}, {3903, "1:05:03"},
                                                   {3599.5f, "1:00:00"}, {-65, "0:00"},  {std::nanf(""), "0:00"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(TimeFormatter::FloatToCountdown(time), text);
    EXPECT_EQ(TimeFormatter::FloatToCountdown(-65, true), "-1:05");

    EXPECT_EQ(TimeFormatter::FloatToTimeFormat(86'400 + 3903, "hh:MM:SS mm ss"), "1:05:03 5 3");
    EXPECT_EQ(TimeFormatter::FloatToTimeFormat(-5, "MM:SS"), "00:00");
}

} // namespace
