#include "services/crash/tm_crashlytics.h"

#include "engine/core/application.h"
#include "engine/core/stack_trace.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"
#include "platform/reporting.h"

namespace {

struct SevereLogListener : Object {
    void Hear(LogType type, const std::string& tag, const std::string& message) {
        TMCrashlytics::OnDevLogError(type, tag, message);
    }
};

CrashReporter& Reporter() {
    return App().GetPlatform().Crashes();
}

std::string WithoutInnermostFrame(const std::string& trace) {
    return trace.substr(trace.find('\n') + 1);
}

} // namespace

namespace TMCrashlytics {

bool IsEnabled() {
    return Reporter().IsCollectionEnabled();
}

void SetEnabled(bool enabled) {
    Reporter().SetCollectionEnabled(enabled);
}

void SetCustomKey(const std::string& key, const std::string& value) {
    Reporter().SetCustomKey(key, value);
}

void SetUserID(const std::string& id) {
    Reporter().SetUserId(id);
}

void Log(const std::string& message) {
    Reporter().Log(message);
}

void LogException(const std::exception& error) {
    const auto* traced = dynamic_cast<const TMLogException*>(&error);
    Reporter().ReportNonFatal(error.what(), traced ? traced->StackTrace() : "");
}

void SetUpCrashlytics(bool listenToError) {
    if (listenToError) ListenToDevLogError();
}

void ListenToDevLogError() {
    DevLog::OnSevereLog().AddLazyListener(&App().Local<SevereLogListener>(), &SevereLogListener::Hear);
}

void OnDevLogError(LogType, const std::string&, const std::string& message) {
    DevLog::Log(CATEGORY, message);
    LogException(TMLogException(message, WithoutInnermostFrame(CaptureStackTrace(StackTraceLevel::Full))));
}

void CrashAndroid() {
    try {
        throw std::runtime_error("This is a test crash, ignore.");
    } catch (...) {
        std::terminate();
    }
}

} // namespace TMCrashlytics
