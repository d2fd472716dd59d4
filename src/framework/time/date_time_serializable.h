// A point in time that is stored as its ticks.
#pragma once

#include <cstdint>

#include "engine/events/event.h"
#include "engine/records/record.h"
#include "engine/time/date_time.h"

struct DateTimeSerializable {
    std::int64_t ticks = 0;

    RECORD(DateTimeSerializable, ticks);

    DateTime Date() const { return DateTime(ticks); }
};

using DateTimeEvent = Event<DateTime>;
