// Dates and spans as text, and back. format.h lists the patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

struct Culture;

std::string FormatDate(DateTime date, std::string_view pattern, const Culture& culture);
std::string FormatSpan(TimeSpan span, std::string_view pattern);

// ISO 8601: yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z or an offset]. A time with an offset is converted to UTC.
std::optional<DateTime> ParseDate(std::string_view text);

// [-][d.]hh:mm[:ss[.fffffff]]
std::optional<TimeSpan> ParseSpan(std::string_view text);
