// A span of time as settings and saves hold it.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/records/record.h"
#include "engine/time/date_time.h"

struct TimeSpanSerializable {
    std::int64_t ticks = 0;

    RECORD(TimeSpanSerializable, ticks);

    TimeSpanSerializable() = default;
    TimeSpanSerializable(TimeSpan span) : ticks(span.Ticks()) {}

    static TimeSpanSerializable FromSeconds(double seconds) { return TimeSpan::FromSeconds(seconds); }
    static TimeSpanSerializable FromMinutes(int minutes) { return TimeSpan::FromMinutes(minutes); }

    TimeSpan Span() const { return TimeSpan(ticks); }
    void SetSpan(TimeSpan span) { ticks = span.Ticks(); }
    operator TimeSpan() const { return Span(); }

    float Seconds() const { return static_cast<float>(ticks) / TimeSpan::ticksPerSecond; }

    // Spans are added to dates, and a date ends at the year 9999: a span longer than this is a damaged value, refused
    // where it is read rather than thrown at the first addition.
    static constexpr std::int64_t maxTicks = 1000LL * 366 * 24 * 3600 * TimeSpan::ticksPerSecond;
    void AfterRead() const {
        if (ticks > maxTicks || ticks < -maxTicks) throw std::out_of_range("a span of more than a thousand years");
    }
};
