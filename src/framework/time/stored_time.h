// Saved calendar times that lie after now. The trusted clock starts from the device's after a reboot, so a player who
// set the clock ahead, played, then set it back finds every time saved meanwhile in the future, and a wait that began
// after now could never end. Such a time is brought back, and a time worked out from it moves by as much.
#pragma once

#include "engine/time/date_time.h"

namespace StoredTime {

enum class BackTo {
    Now,           // a moment something was last done: watched, claimed, rolled, recharged
    LocalMidnight, // the start of a window that the rules open at local midnight
};

// When `stored` lies after `nowUtc`, sets it to now or to the start of now's local day (as UTC), and answers how far it
// moved back; otherwise leaves it and answers zero.
TimeSpan BringBack(DateTime& stored, DateTime nowUtc, BackTo to);

// A deadline set `span` after the moment it was set, which is taken as a time of that moment: when the moment lies
// after now, the deadline becomes now plus `span`. Answers how far it moved back.
TimeSpan BringBackDeadline(DateTime& deadline, TimeSpan span, DateTime nowUtc);

} // namespace StoredTime
