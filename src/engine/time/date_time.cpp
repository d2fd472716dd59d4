/*
 * Turns tick counts into calendar fields and back by counting days from 1 January of year 1. The
 * constructors and the span arithmetic check their ranges and throw, while the clamped variants
 * end at the nearest limit.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::chrono::sys_days firstDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return firstDay + std::chrono::days(ticks / TimeSpan::ticksPerDay);
}

bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

[[noreturn]] void ThrowSpanTooLong() {
    throw std::out_of_range("the time span is too long");
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t wholeMilliseconds = MaxValue().ticks / ticksPerMillisecond;
    // This is below 2^53, so the double holds it exactly and the multiplication below cannot
    // overflow.
    constexpr auto longest = static_cast<double>(wholeMilliseconds);
    // Written as a negation so that NaN, which fails every comparison, throws too.
    if (!(std::abs(milliseconds) <= longest)) ThrowSpanTooLong();
    return TimeSpan(std::llround(milliseconds) * ticksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) ThrowSpanTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) ThrowSpanTooLong();
    return difference;
}

DateTime::DateTime(std::int64_t ticks) : ticks(ticks) {
    if (ticks < 0 || ticks > maxTicks) throw std::out_of_range("the date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = std::chrono::year(year) / month / day;
    // The chrono types are narrower than int, so the raw numbers are checked as well: month 257
    // could otherwise pass for 1. `ok` then catches dates such as 30 February.
    const bool isDate = Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
    const bool isTime = Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
    if (!isDate || !isTime) throw std::out_of_range("there is no such date or time of day");
    const std::int64_t days = (std::chrono::sys_days(date) - firstDay).count();
    ticks = days * TimeSpan::ticksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::Clamped(std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, maxTicks));
}

DateTime DateTime::ClampedPlus(TimeSpan span) const {
    std::int64_t sum = 0;
    // An overflowed sum cannot be clamped, so the sign of the span picks the end.
    if (__builtin_add_overflow(ticks, span.Ticks(), &sum)) return span > TimeSpan::Zero() ? MaxValue() : MinValue();
    return Clamped(sum);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const {
    // `Days` drops the time of day: noon on 1 February is 31.5 days after the year began, which
    // gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}
