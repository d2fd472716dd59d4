// The service that brings up the platform's remote configuration, and crash reporting after it.
#pragma once

#include "framework/core/service.h"
#include "services/remote/firebase_remote_settings_controller.h"

class LiveOpsCore : public ITallowService, public Object {
public:
    // Some frames after Initialize, or never when the device lacks what the service depends on.
    bool IsInitialized() const override { return isInitialized; }

    // There from Initialize on, whatever comes of it.
    BaseRemoteSettingsController* RemoteSettings() const { return remoteSettings.get(); }

protected:
    std::unique_ptr<BaseRemoteSettingsController> remoteSettings;
    bool isInitialized = false;
};

class FirebaseCore : public LiveOpsCore {
public:
    static constexpr std::string_view CATEGORY = "Firebase Core";

    // Throws std::invalid_argument without options.
    explicit FirebaseCore(const std::optional<FirebaseRemoteSettingsOptions>& options);

    void Initialize() override;
    void Disable() override;

    bool CrashlyticsToReportDevLogErrors = true;

private:
    void CheckAndFixDependencies();
    void OnDependencyFixCheckComplete(DependencyStatus status);
    void InitializeSubSystems();

    std::shared_ptr<RemoteConfigApp> fbApp;
    FirebaseRemoteSettingsOptions remoteSettingsOptions;
};

class FirebaseCoreServiceCreator : public ServiceCreator {
public:
    // Reads its options from remote_settings.json.
    FirebaseCoreServiceCreator();

    std::shared_ptr<ITallowService> CreateService() override;

    std::optional<FirebaseRemoteSettingsOptions> remoteSettingsOptions;
};
