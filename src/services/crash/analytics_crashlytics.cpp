#include "services/crash/analytics_crashlytics.h"

#include "engine/core/stack_trace.h"

namespace AnalyticsCrashlytics {

void SetKeyValue(const std::string& key, const std::string& value) {
    try {
        if (TMCrashlytics::IsEnabled()) TMCrashlytics::SetCustomKey(key, value);
    } catch (const std::exception&) {
        // There is nowhere left to report it.
    }
}

void LogError(const Object*, const std::string& taggedMessage) {
    TMCrashlytics::LogException(TMLogException(taggedMessage, CaptureStackTrace(StackTraceLevel::Full)));
}

void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TMLogException& traced) {
        if (!traced.StackTrace().empty()) return TMCrashlytics::LogException(traced);
    } catch (...) {
        // It has no trace of its own, and gets one below.
    }
    TMCrashlytics::LogException(TMLogException(Log::Describe(error), CaptureStackTrace(StackTraceLevel::Full), error));
}

} // namespace AnalyticsCrashlytics
