// The log of the framework and the game: DevLog::LogError("Shop", "No product {0}", id).
//
// Only errors, assertions and exceptions are written, tagged "[SKIRMVALE][category]"; the rest is dropped. A message
// without arguments is taken as it stands. A `context` names the node or component that the entry is about.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/events/event.h"
#include "engine/format/format.h"

namespace DevLog {

// The type, the tag and the message.
using LogEvent = Event<LogType, const std::string&, const std::string&>;

// Raised at once for every entry that is written. An exception from a listener reaches whoever logged.
LogEvent& OnSevereLog();

// The last part of the application's identifier, in capitals.
std::string Tag();

// A bad format gives the format itself with a note on what is wrong.
std::string FormatListSafely(std::optional<std::string_view> format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatSafely(std::optional<std::string_view> format, const Arguments&... arguments) {
    return FormatListSafely(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

void Log(const Object* context, LogType type, std::string_view category, std::string_view message);

template <class... Arguments>
void Log(const Object* context, LogType type, std::string_view category, std::string_view format,
         const Arguments&... arguments) {
    Log(context, type, category, FormatSafely(format, arguments...));
}

template <class... Arguments>
void Log(LogType type, std::string_view category, std::string_view format, const Arguments&... arguments) {
    Log(nullptr, type, category, format, arguments...);
}

template <class... Arguments>
void Log(std::string_view category, std::string_view format, const Arguments&... arguments) {
    Log(LogType::Log, category, format, arguments...);
}

template <class... Arguments>
void Log(const Object* context, std::string_view category, std::string_view format, const Arguments&... arguments) {
    Log(context, LogType::Log, category, format, arguments...);
}

template <class... Arguments>
void LogWarning(std::string_view category, std::string_view format, const Arguments&... arguments) {
    Log(LogType::Warning, category, format, arguments...);
}

template <class... Arguments>
void LogWarning(const Object* context, std::string_view category, std::string_view format,
                const Arguments&... arguments) {
    Log(context, LogType::Warning, category, format, arguments...);
}

template <class... Arguments>
void LogError(std::string_view category, std::string_view format, const Arguments&... arguments) {
    Log(LogType::Error, category, format, arguments...);
}

template <class... Arguments>
void LogError(const Object* context, std::string_view category, std::string_view format,
              const Arguments&... arguments) {
    Log(context, LogType::Error, category, format, arguments...);
}

// In a catch block the category is enough.
void LogException(std::string_view category, const std::exception_ptr& error = std::current_exception());

// Marks a place while debugging: an assertion entry with no tag and no event.
void TraceHelper();

} // namespace DevLog
