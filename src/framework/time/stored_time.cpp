/*
 * Moves a saved time that lies ahead of now and reports the shift, so that the caller can move
 * dependent times equally.
 */
#include "framework/time/stored_time.h"

#include "engine/time/device_time.h"

namespace StoredTime {

TimeSpan BringBack(DateTime& stored, DateTime nowUtc, BackTo to) {
    if (stored <= nowUtc) return TimeSpan::Zero();
    const DateTime moved = to == BackTo::Now ? nowUtc : DeviceTime::ToUtc(DeviceTime::ToLocal(nowUtc).Date());
    const TimeSpan back = stored - moved;
    stored = moved;
    return back;
}

TimeSpan BringBackDeadline(DateTime& deadline, TimeSpan span, DateTime nowUtc) {
    // A deadline of 15:00 with a two-hour span was set at 13:00; if now is 10:00, it becomes 12:00
    // and the answer is three hours.
    DateTime setAt = deadline.ClampedPlus(-span);
    if (BringBack(setAt, nowUtc, BackTo::Now) == TimeSpan::Zero()) return TimeSpan::Zero();
    const DateTime moved = nowUtc.ClampedPlus(span);
    const TimeSpan back = deadline - moved;
    deadline = moved;
    return back;
}

} // namespace StoredTime
