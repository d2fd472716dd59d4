/*
 * Filters entries, tags them, writes them to the engine's log and then passes them to the
 * listeners for severe entries. The listeners are kept with the application, so without one an
 * entry is still written but raises no event. Formatting errors end up in the message instead of
 * being thrown at the caller.
 */
#include "framework/logging/dev_log.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/stack_trace.h"
#include "engine/core/type_name.h"
#include "engine/format/strings.h"
#include "engine/scene/node.h"
#include "platform/app_identity.h"
#include "platform/platform.h"

namespace {

struct SevereLogListeners {
    DevLog::LogEvent event;
};

bool PassesFilter(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

std::string EntryTag(std::string_view category) {
    return fmt::format("[{}][{}]", DevLog::Tag(), category);
}

std::string PlaceOf(const Object& context) {
    // A node is named by its path in the tree, anything else by its dynamic type.
    if (const auto* node = dynamic_cast<const Node*>(&context)) return node->Path();
    return TypeName(typeid(context));
}

std::string ExceptionTypeName(const std::exception_ptr& error) {
    try {
        // An exception_ptr can be inspected only by throwing it again, and catching by reference
        // keeps the dynamic type. The pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return TypeName(typeid(exception));
    } catch (...) {
        return "exception";
    }
}

// Logging also works before the application exists and while it is being destroyed.
void RaiseSevereLog(LogType type, const std::string& tag, const std::string& message) {
    if (!Application::Exists()) return;
    // FindLocal is checked for null, as nobody may have asked for the event yet; OnSevereLog goes
    // through Local instead.
    if (const auto* listeners = App().FindLocal<SevereLogListeners>()) listeners->event.Invoke(type, tag, message);
}

} // namespace

namespace DevLog {

LogEvent& OnSevereLog() {
    return App().Local<SevereLogListeners>().event;
}

std::string Tag() {
    const std::string identifier =
        Application::Exists() ? App().GetPlatform().Identity().identifier : AppIdentity::OfThisBuild().identifier;
    // An identifier such as "a.b.game" gives "GAME".
    return Strings::ToUpper(Strings::Split(identifier, '.').back());
}

std::string FormatListSafely(std::optional<std::string_view> format, std::span<const FormatArgument> arguments) {
    if (!format) return "(ARGUMENT NULL EXCEPTION: there is no format)";
    try {
        // The invariant culture keeps numbers the same whatever the device's language. Exceptions
        // other than FormatError pass through.
        return FormatList(Culture::Invariant(), *format, arguments);
    } catch (const FormatError& error) {
        return fmt::format("{} (FORMAT EXCEPTION: {})", *format, error.what());
    }
}

void Log(const Object* context, LogType type, std::string_view category, std::string_view message) {
    // Dropped entries leave before the tag and the place are worked out, though the templates have
    // already formatted the message by then.
    if (!PassesFilter(type)) return;
    const std::string tag = EntryTag(category);
    ::Log::Write(type, fmt::format("{} {}{}", tag, message, context ? " (in " + PlaceOf(*context) + ")" : ""));
    // Listeners get the bare message, without the place that was added to the written line.
    RaiseSevereLog(type, tag, std::string(message));
}

void LogException(std::string_view category, const std::exception_ptr& error) {
    ::Log::Exception(error);
    // The category reaches the listeners alone. The stack is captured here, so it shows where the
    // exception was logged, not where it was thrown.
    RaiseSevereLog(LogType::Exception, EntryTag(category),
                   fmt::format("{}: {}\n{}", ExceptionTypeName(error), ::Log::Describe(error),
                               CaptureStackTrace(StackTraceLevel::ScriptOnly)));
}

void TraceHelper() {
    ::Log::Write(LogType::Assert, "TRACE HELPER");
}

} // namespace DevLog
