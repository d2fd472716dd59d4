// The root of the framework: it creates the services, owns the save and tells the time. Make it a local of the
// application, so that it outlives every scene; give it its creators, and let a CoreBehaviour run it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/stack_trace.h"
#include "engine/events/event.h"
#include "engine/records/record.h"
#include "engine/time/date_time.h"
#include "framework/core/service_locator.h"
#include "framework/storage/save_game_manager.h"

class Core;

NAMED_ENUM(InitializationState, NotInitialized, Initializing, Restarting, Initialized, ShuttingDown, ShutDown);

struct StackTraceVerbosity {
    StackTraceLevel log = StackTraceLevel::ScriptOnly;
    StackTraceLevel warning = StackTraceLevel::ScriptOnly;
    StackTraceLevel error = StackTraceLevel::ScriptOnly;
    StackTraceLevel assert = StackTraceLevel::ScriptOnly;
    StackTraceLevel exception = StackTraceLevel::ScriptOnly;
    RECORD(StackTraceVerbosity, log, warning, error, assert, exception);
};

// Runs once, after the services are initialised and before the core loads the save.
class CoreInitializedEventListener {
public:
    virtual ~CoreInitializedEventListener() = default;
    virtual void OnInitialize(Core& core) = 0;
};

class Core : public Object {
public:
    static constexpr std::string_view logCategory = "Core";

    // Reads its settings from core.json.
    Core();

    // Null before initialisation starts and after shutdown.
    static Core* Instance();

    // The same, for callers that cannot do without one: it throws in place of answering null.
    static Core& Current();

    // Logs an error and answers null when there is no such service.
    template <class T>
    static T* GetService() {
        const ServiceLocator* locator = FindServices();
        T* service = locator ? locator->GetService<T>() : nullptr;
        if (locator && !service) ReportMissingService(typeid(T));
        return service;
    }

    // For the listeners of InjectServices.
    void AddService(std::shared_ptr<ITallowService> service) { services.value().AddService(std::move(service)); }

    InitializationState State() const { return initializationState; }
    bool IsInitialized() const { return initializationState == InitializationState::Initialized; }

    // By the tamper-resistant clock.
    DateTime CurrentTimeUtc() const;
    DateTime CurrentTime() const { return CurrentTimeUtc(); }
    DateTime CurrentTimeLocal() const;

    // When a service fails this throws, and the core stays Initializing with saving off.
    void Initialize();
    void OnUpdate();
    void OnPause(bool pauseStatus);
    void OnQuit();
    void Shutdown();

    // Raised after the creators have run, before any service is initialised.
    Event<> InjectServices;

    std::vector<std::unique_ptr<ServiceCreator>> serviceCreators;
    std::vector<std::unique_ptr<CoreInitializedEventListener>> onInitialize;

    float autoSaveInterval = 20; // seconds
    StackTraceVerbosity editorStackTraceVerbosity;
    StackTraceVerbosity androidStackTraceVerbosity;
    StackTraceVerbosity iosStackTraceVerbosity;
    SaveGameManager save;
    RECORD(Core, autoSaveInterval, editorStackTraceVerbosity, androidStackTraceVerbosity, iosStackTraceVerbosity, save);

private:
    static const ServiceLocator* FindServices();
    static void ReportMissingService(const std::type_info& type);

    void ApplyStackTraceVerbosity() const;
    void OnInitialize();

    InitializationState initializationState = InitializationState::NotInitialized;
    double lastAutoSave = 0; // seconds since the application started
    std::optional<ServiceLocator> services;
};
