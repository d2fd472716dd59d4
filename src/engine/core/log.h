// The engine's log. Entries go to the listeners that exist, or to the standard error stream when there is none.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;

    // Errors, assertions and exceptions: what tests fail on and crash reports record.
    bool IsSevere() const { return type != LogType::Log && type != LogType::Warning; }
};

namespace Log {

void Write(LogType type, std::string message);
void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
void Exception(const std::exception_ptr& error);

// The message of an exception, followed by those of the exceptions nested in it.
std::string Describe(const std::exception_ptr& error);

// Writes an entry to the standard error stream.
void Print(const LogEntry& entry);

} // namespace Log

// Hears every entry for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> onEntry);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend void Log::Write(LogType type, std::string message);

    std::function<void(const LogEntry&)> onEntry;
};

// The error rule: an exception that leaves `call` is logged and goes no further. Answers whether the call finished.
template <class Call>
bool RunGuarded(Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}
