// A wrapper over the crash reporter for the game's own use, whose reports always have a stack trace.
#pragma once

#include "services/crash/tm_crashlytics.h"

class Object;

namespace AnalyticsCrashlytics {

using ::TMLogException;

// Only while collection is on. A failure of the reporter is ignored.
void SetKeyValue(const std::string& key, const std::string& value);

void LogError(const Object* context, const std::string& taggedMessage);
void LogException(const std::exception_ptr& error);

} // namespace AnalyticsCrashlytics
