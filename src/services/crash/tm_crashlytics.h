// The way to the platform's crash reporter. Once set up, it reports every severe entry of DevLog as non-fatal.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

// An error that is reported without being thrown, so it carries the stack of the place that it is about.
class TMLogException : public std::runtime_error {
public:
    explicit TMLogException(const std::string& message = {}, std::string stackTrace = {},
                            std::exception_ptr inner = nullptr)
        : runtime_error(message), stackTrace(std::move(stackTrace)), inner(std::move(inner)) {}

    const std::string& StackTrace() const { return stackTrace; }
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::string stackTrace;
    std::exception_ptr inner;
};

namespace TMCrashlytics {

inline constexpr std::string_view CATEGORY = "TMCrashlytics";

bool IsEnabled();
void SetEnabled(bool enabled);

void SetCustomKey(const std::string& key, const std::string& value);
void SetUserID(const std::string& id);
// Adds a line to the next report.
void Log(const std::string& message);
void LogException(const std::exception& error);

void SetUpCrashlytics(bool listenToError);
// Listens once, however often it is called.
void ListenToDevLogError();
void OnDevLogError(LogType type, const std::string& tag, const std::string& message);

// Ends the process with an uncaught exception, to try the reporter out.
[[noreturn]] void CrashAndroid();

} // namespace TMCrashlytics
