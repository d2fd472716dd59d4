/*
 * Starts Firebase in steps, since the dependency check answers through a callback. Initialize
 * creates the settings controller and asks for the check; only an available result goes on to get
 * the app, mark the service initialized and start the settings and crash reporting. Any other
 * outcome is logged and leaves the service uninitialized.
 */
#include "services/remote/firebase_core.h"

#include "engine/core/application.h"
#include "engine/records/data_file.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"
#include "services/crash/tm_crashlytics.h"

namespace {

const char* NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            // Shares the return below with any value outside the enum.
            break;
    }
    return "UnavailableOther";
}

} // namespace

FirebaseCore::FirebaseCore(const std::optional<FirebaseRemoteSettingsOptions>& options) {
    if (!options) {
        throw std::invalid_argument("No remote settings options were provided during Firebase Core initialization");
    }
    remoteSettingsOptions = *options;
}

void FirebaseCore::Initialize() {
    if (isInitialized) return DevLog::Log(CATEGORY, "Firebase Core has already been initialized.");
    // Created before the check so that callers can already get the controller. It refuses requests
    // until InitializeSubSystems initializes it.
    remoteSettings = std::make_unique<FirebaseRemoteSettingsController>(remoteSettingsOptions);
    CheckAndFixDependencies();
}

void FirebaseCore::Disable() {
    // The settings controller stays, so pointers to it remain valid until another Initialize
    // replaces it.
    fbApp.reset();
    isInitialized = false;
}

void FirebaseCore::CheckAndFixDependencies() {
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // first.
    App().GetPlatform().RemoteConfig().CheckAndFixDependencies([self = Ref(this)](DependencyStatus status) {
        if (self) self->OnDependencyFixCheckComplete(status);
    });
}

void FirebaseCore::OnDependencyFixCheckComplete(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        return DevLog::LogError(CATEGORY,
                                "Firebase can not run due to a dependency problem: {0}. Android phones require Google "
                                "Play Services to be working.",
                                NameOf(status));
    }

    try {
        fbApp = App().GetPlatform().RemoteConfig().DefaultApp();
    } catch (...) {
        DevLog::LogError(CATEGORY,
                         "Unable to obtain Firebase app instance, check that the build has its configuration.");
        DevLog::LogException(CATEGORY);
        return DevLog::TraceHelper();
    }
    // Reached only with an app in hand, because the failure path above returns early.
    isInitialized = true;
    InitializeSubSystems();
}

void FirebaseCore::InitializeSubSystems() {
    // Without this the controller would stay in its uninitialized state and turn down every
    // request.
    remoteSettings->Initialize();
    TMCrashlytics::SetUpCrashlytics(CrashlyticsToReportDevLogErrors);
}

FirebaseCoreServiceCreator::FirebaseCoreServiceCreator()
    : remoteSettingsOptions(LoadDataFile<FirebaseRemoteSettingsOptions>("remote_settings.json")) {}

std::shared_ptr<ITallowService> FirebaseCoreServiceCreator::CreateService() {
    return std::make_shared<FirebaseCore>(remoteSettingsOptions);
}
