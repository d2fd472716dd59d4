// A span of time as settings and saves hold it.
#pragma once

#include <cstdint>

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
};
