/*
 * Runs the life of the framework. Initialize registers the core, creates and starts the services,
 * opens a clock session and loads the save; OnUpdate then drives the services and saves at
 * intervals, and pausing or quitting saves before the session ends. The static lookups find the
 * core through an application local, which is set early in Initialize and cleared late in
 * Shutdown. The state does not return to NotInitialized, so one core can be initialised only once.
 */
#include "framework/core/core.h"

#include "engine/core/application.h"
#include "engine/core/type_name.h"
#include "engine/records/data_file.h"
#include "engine/time/device_time.h"
#include "framework/logging/dev_log.h"
#include "platform/device_clock.h"
#include "platform/platform.h"

namespace {

constexpr const char* noInstance = "Core instance could not be found!";

struct CurrentCore {
    Ref<Core> core;
};

DeviceClock& Clock() {
    return App().GetPlatform().Clock();
}

} // namespace

Core::Core() {
    ReadDataFile("core.json", *this);
}

Core* Core::Instance() {
    const CurrentCore* current = Application::Exists() ? App().FindLocal<CurrentCore>() : nullptr;
    return current ? current->core.Get() : nullptr;
}

Core& Core::Current() {
    Core* core = Instance();
    if (!core) throw std::logic_error(noInstance);
    return *core;
}

DateTime Core::CurrentTimeUtc() const {
    return DateTime::Clamped(Clock().TrustedUtcNow());
}

DateTime Core::CurrentTimeLocal() const {
    return DeviceTime::ToLocal(CurrentTimeUtc());
}

void Core::Initialize() {
    if (Instance() == this) return DevLog::LogError(logCategory, "Core already exists!");
    // The test above catches a repeat on the current core; this one catches a core that was shut
    // down, which Instance no longer answers.
    if (initializationState != InitializationState::NotInitialized) {
        return DevLog::LogError(logCategory, "Core has already been initialized!");
    }
    initializationState = InitializationState::Initializing;
    // Registered before the services are made, since their creators may ask for Core::Instance().
    App().Local<CurrentCore>().core = this;

    // The optional counts as filled only when the creators have finished. Listeners of
    // InjectServices can therefore call AddService, while a creator cannot.
    services.emplace(serviceCreators);
    InjectServices.Invoke();
    services->Initialize();
    ApplyStackTraceVerbosity();
    Clock().StartSession();
    OnInitialize();
    save.CreateOrLoadSaveData(true);
    initializationState = InitializationState::Initialized;
}

void Core::OnUpdate() {
    if (services) services->UpdateServices();
    if (Time::UnscaledNow() - lastAutoSave >= autoSaveInterval) {
        // Noted before saving, so that a save that throws is tried again after a full interval and
        // not on the next frame.
        lastAutoSave = Time::UnscaledNow();
        save.SaveGame();
    }
}

void Core::OnPause(bool pauseStatus) {
    DevLog::Log(logCategory, "OnPause {0}", pauseStatus);
    if (pauseStatus) {
        save.SaveGame();
        Clock().EndSession();
    } else {
        Clock().StartSession();
    }
}

void Core::OnQuit() {
    DevLog::Log(logCategory, "OnQuit");
    // A save that throws is logged here, so that the shutdown below still takes place.
    try {
        save.SaveGame();
    } catch (...) {
        DevLog::LogException(logCategory);
    }
    Shutdown();
}

void Core::Shutdown() {
    DevLog::Log(logCategory, "Shutdown");
    initializationState = InitializationState::ShuttingDown;
    Clock().EndSession();
    // Empty if Initialize was never called or a creator threw.
    if (services) services->DisableServices();
    // Cleared after the services are disabled, so that they can still reach the core while they
    // close.
    App().Local<CurrentCore>().core = nullptr;
    initializationState = InitializationState::ShutDown;
}

const ServiceLocator* Core::FindServices() {
    const Core* core = Instance();
    if (core && core->services) return &*core->services;
    DevLog::LogError(logCategory, core ? "Core has not been initialized!" : noInstance);
    return nullptr;
}

void Core::ReportMissingService(const std::type_info& type) {
    DevLog::LogError(logCategory, "Service of type {0} could not be found!", TypeName(type));
}

// The set is picked when compiling; a Linux build takes the editor's.
void Core::ApplyStackTraceVerbosity() const {
#if defined(__ANDROID__)
    const StackTraceVerbosity& verbosity = androidStackTraceVerbosity;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    const StackTraceVerbosity& verbosity = iosStackTraceVerbosity;
#else
    const StackTraceVerbosity& verbosity = editorStackTraceVerbosity;
#endif
    Log::SetStackTraceLevel(LogType::Log, verbosity.log);
    Log::SetStackTraceLevel(LogType::Warning, verbosity.warning);
    Log::SetStackTraceLevel(LogType::Error, verbosity.error);
    Log::SetStackTraceLevel(LogType::Assert, verbosity.assert);
    Log::SetStackTraceLevel(LogType::Exception, verbosity.exception);
}

void Core::OnInitialize() {
    // In list order; a listener that throws ends Initialize before it loads the save.
    for (const auto& listener : onInitialize) listener->OnInitialize(*this);
}
