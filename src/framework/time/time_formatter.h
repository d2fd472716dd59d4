// Short texts for durations. The authored formats take these arguments:
// {0} days, {1} hours, {2} total hours, {3} minutes, {4} total minutes, {5} seconds.
#pragma once

#include <string>

#include "engine/records/record.h"
#include "engine/time/date_time.h"

struct TimeFormats {
    std::string am_FormatDays = "{0:0} days";
    std::string am_FormatDaysNoHours = "{0:0} days";
    std::string am_FormatHours = "{2:0} hours";
    std::string am_FormatSeconds = "{3:0}:{5:00}";

    RECORD(TimeFormats, am_FormatDays, am_FormatDaysNoHours, am_FormatHours, am_FormatSeconds);
};

namespace TimeFormatter {

// Picks the format by the size of the span. None means the default formats.
std::string Format(TimeSpan span, const TimeFormats* formats = nullptr);

// "1:02". Like the countdown, it rounds the seconds up.
std::string FloatToTime(float time);

// "-1:05:03", with hours only when there are any.
std::string FloatToCountdown(float time, bool canBecomeNegative = false);

// Replaces hh, mm and ss in the format, and MM and SS with two digits. Days are dropped.
std::string FloatToTimeFormat(float time, std::string format, bool canBecomeNegative = false);

} // namespace TimeFormatter

// The services' formatter, which picks by the size of negative spans too.
struct CoreTimeFormatter {
    std::string formatDays = "{0:0} days";
    std::string formatHours = "{2:0} hours";
    std::string formatSeconds = "{3:0}:{5:00}";

    RECORD(CoreTimeFormatter, formatDays, formatHours, formatSeconds);

    std::string Format(TimeSpan span) const;
};
