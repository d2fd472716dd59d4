// The calls that led here, for log entries and crash reports.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/records/named_enum.h"

// ScriptOnly keeps the game's own frames, and Full adds those of the system's libraries.
NAMED_ENUM(StackTraceLevel, None, ScriptOnly, Full);

// A line for each frame, innermost first, with its module and the offset that addr2line takes.
std::string CaptureStackTrace(StackTraceLevel level);

namespace Log {

// How much of the stack is printed below an entry of this type. Each run starts with none.
void SetStackTraceLevel(LogType type, StackTraceLevel level);
StackTraceLevel StackTraceLevelOf(LogType type);

} // namespace Log
