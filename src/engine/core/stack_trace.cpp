#include "engine/core/stack_trace.h"

#include <array>
#include <filesystem>
#include <map>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "engine/core/application.h"

namespace {

struct StackTraceLevels {
    std::map<LogType, StackTraceLevel> byType;
};

Dl_info ModuleOf(const void* address) {
    Dl_info module{};
    dladdr(address, &module);
    return module;
}

} // namespace

std::string CaptureStackTrace(StackTraceLevel level) {
    if (level == StackTraceLevel::None) return {};
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const void* game = ModuleOf(reinterpret_cast<void*>(&CaptureStackTrace)).dli_fbase;

    std::string trace;
    for (void* frame : std::span(frames).first(count)) {
        const Dl_info module = ModuleOf(frame);
        if (!module.dli_fname || (level == StackTraceLevel::ScriptOnly && module.dli_fbase != game)) continue;
        trace += fmt::format("  at {}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(),
                             static_cast<char*>(frame) - static_cast<char*>(module.dli_fbase));
    }
    return trace;
}

void Log::SetStackTraceLevel(LogType type, StackTraceLevel level) {
    App().Local<StackTraceLevels>().byType[type] = level;
}

StackTraceLevel Log::StackTraceLevelOf(LogType type) {
    auto* levels = Application::Exists() ? App().FindLocal<StackTraceLevels>() : nullptr;
    return levels ? levels->byType[type] : StackTraceLevel::None;
}
