/*
 * Passes every entry to the listeners alive at that moment, and prints it to stderr when there are
 * none, with the stack trace its type calls for. Listeners enter and leave a process-wide list in
 * their constructor and destructor.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "engine/core/stack_trace.h"

namespace {

// Outlives any one application, since whoever watches a restart must hear both sides of it.
std::vector<LogListener*>& Listeners() {
    static std::vector<LogListener*> listeners;
    return listeners;
}

} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Exception:
            return "Exception";
        case LogType::Log:
            break;
    }
    return "Log";
}

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry) : onEntry(std::move(onEntry)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

void Log::Write(LogType type, std::string message) {
    const LogEntry entry{type, std::move(message)};
    // A listener may add or remove others while it is called. The copy keeps the loop valid, and
    // the check below skips those that have gone since. New ones miss this entry.
    const std::vector<LogListener*> snapshot = Listeners();
    if (snapshot.empty()) Print(entry);
    for (LogListener* listener : snapshot) {
        if (std::ranges::count(Listeners(), listener) > 0) listener->onEntry(entry);
    }
}

void Log::Info(std::string message) {
    Write(LogType::Log, std::move(message));
}

void Log::Warning(std::string message) {
    Write(LogType::Warning, std::move(message));
}

void Log::Error(std::string message) {
    Write(LogType::Error, std::move(message));
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogType::Exception, Describe(error));
}

std::string Log::Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        // Follows nested exceptions inwards: "bad rig" thrown around "no file" reads "bad rig --->
        // no file". The pointer is null when nothing was being handled at the time of wrapping.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&thrown);
        if (!nested || !nested->nested_ptr()) return thrown.what();
        return fmt::format("{} ---> {}", thrown.what(), Describe(nested->nested_ptr()));
    } catch (...) {
        // Something other than a std::exception was thrown, so there is no text to show.
        return "Unknown exception";
    }
}

void Log::Print(const LogEntry& entry) {
    const std::string trace = CaptureStackTrace(StackTraceLevelOf(entry.type));
    std::fputs(fmt::format("{}: {}\n{}", LogTypeName(entry.type), entry.message, trace).c_str(), stderr);
}
