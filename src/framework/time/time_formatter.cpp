/*
 * Turns durations into text in two ways. Time spans choose an authored format by their largest
 * unit and pass it a fixed list of arguments. Float seconds are split by arithmetic into minutes
 * and seconds, or replace tokens in a caller's format.
 */
#include "framework/time/time_formatter.h"

#include <cmath>

#include "engine/format/format.h"
#include "engine/math/scalar.h"

namespace {

std::string FormatSpan(std::string_view format, TimeSpan span) {
    // The order is the contract with every authored format: {0} to {5} refer to these positions.
    return Format(format, span.Days(), span.Hours(), span.TotalHours(), span.Minutes(), span.TotalMinutes(),
                  span.Seconds());
}

std::string TwoDigits(int number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

// Rounds the seconds up and carries a full minute: 59.2 gives 60 seconds, which becomes 1 minute
// and 0 seconds.
struct MinutesAndSeconds {
    explicit MinutesAndSeconds(float time) {
        const float wholeMinutes = std::floor(time / 60);
        seconds = Math::CeilToInt(time - wholeMinutes * 60);
        minutes = Math::TruncateToInt(wholeMinutes + (seconds >= 60 ? 1.0 : 0.0));
        if (seconds >= 60) seconds -= 60;
    }

    int minutes;
    int seconds;
};

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
    // The search resumes after the inserted value, so a value that contained the token could not
    // loop for ever. The token must not be empty.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

} // namespace

namespace TimeFormatter {

std::string Format(TimeSpan span, const TimeFormats* formats) {
    static const TimeFormats fallback;
    const TimeFormats& set = formats ? *formats : fallback;
    // A negative span fails both size tests and takes the seconds format.
    if (span.Days() >= 1) return FormatSpan(span.Hours() != 0 ? set.am_FormatDays : set.am_FormatDaysNoHours, span);
    return FormatSpan(span.Hours() >= 1 ? set.am_FormatHours : set.am_FormatSeconds, span);
}

std::string FloatToTime(float time) {
    const auto [minutes, seconds] = MinutesAndSeconds(time);
    return std::to_string(minutes) + ":" + TwoDigits(seconds);
}

std::string FloatToCountdown(float time, bool canBecomeNegative) {
    const bool isNegative = time < 0 && canBecomeNegative;
    // A negative time that may not be shown as such counts as zero.
    const float length = time >= 0 || isNegative ? std::abs(time) : 0;
    const float wholeHours = std::floor(length / 3600);
    const auto [minutes, seconds] = MinutesAndSeconds(length - wholeHours * 3600);
    // Rounding up can fill the hour: 3599.5 gives 60 minutes and 0 seconds, so the hour is carried
    // here, `minutes % 60` drops to 0 and the text is "1:00:00".
    const int hours = Math::TruncateToInt(wholeHours + (minutes >= 60 ? 1.0 : 0.0));
    // The leading `::` is needed, since `TimeFormatter::Format` hides the global one.
    return ::Format(hours >= 1 ? "{0}{1}:{2:00}:{3:00}" : "{0}{2}:{3:00}", isNegative ? "-" : "", hours, minutes % 60,
                    seconds);
}

std::string FloatToTimeFormat(float time, std::string format, bool canBecomeNegative) {
    const TimeSpan span = TimeSpan::FromSeconds(time < 0 && !canBecomeNegative ? 0 : time);
    // Tokens are case-sensitive and the inserted digits never form another token, so the order of
    // these calls does not matter.
    ReplaceAll(format, "hh", std::to_string(span.Hours()));
    ReplaceAll(format, "mm", std::to_string(span.Minutes()));
    ReplaceAll(format, "ss", std::to_string(span.Seconds()));
    ReplaceAll(format, "MM", TwoDigits(span.Minutes()));
    ReplaceAll(format, "SS", TwoDigits(span.Seconds()));
    return format;
}

} // namespace TimeFormatter

std::string CoreTimeFormatter::Format(TimeSpan span) const {
    return FormatSpan(span.Days() != 0 ? formatDays : span.Hours() != 0 ? formatHours : formatSeconds, span);
}
