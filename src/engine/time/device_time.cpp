/*
 * Reads the platform's clock and shifts dates by its UTC offset in ticks, clamping at the ends of
 * the calendar.
 */
#include "engine/time/device_time.h"

#include "engine/core/application.h"
#include "platform/device_clock.h"
#include "platform/platform.h"

namespace {

std::int64_t OffsetAt(std::int64_t utc) {
    return App().GetPlatform().Clock().UtcOffset(DateTime::Clamped(utc).Ticks());
}

} // namespace

namespace DeviceTime {

DateTime UtcNow() {
    return DateTime::Clamped(App().GetPlatform().Clock().UtcNow());
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    return DateTime::Clamped(utc.Ticks() + OffsetAt(utc.Ticks()));
}

DateTime ToUtc(DateTime local) {
    // Offsets are looked up by UTC, which is not known yet, so those a day to either side are
    // tried. If +1 h turns to +2 h at 02:00, a skipped 02:30 fits neither and becomes 01:30 UTC,
    // shown as 03:30.
    const std::int64_t before = OffsetAt(local.Ticks() - TimeSpan::ticksPerDay);
    const std::int64_t after = OffsetAt(local.Ticks() + TimeSpan::ticksPerDay);
    const auto fits = [local](std::int64_t offset) { return OffsetAt(local.Ticks() - offset) == offset; };
    return DateTime::Clamped(local.Ticks() - (fits(before) || !fits(after) ? before : after));
}

} // namespace DeviceTime
