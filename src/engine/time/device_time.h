// The device's date and time zone. The player can set this clock, so the game's rules take their time from the core.
#pragma once

#include "engine/time/date_time.h"

namespace DeviceTime {

DateTime UtcNow();
DateTime LocalNow();

// Both stay within the range of dates, so the smallest and the largest date are safe to convert.
DateTime ToLocal(DateTime utc);
// A time that the change to summer time skips is moved on; of one that comes twice, the first is meant.
DateTime ToUtc(DateTime local);

} // namespace DeviceTime
