// Fetches the remote configuration from the platform's service, and serves what it activates.
#pragma once

#include "framework/time/time_span_serializable.h"
#include "platform/remote_config_service.h"
#include "services/remote/remote_settings_controller.h"

// Adds the cache time to the base options, so both are read from one record.
struct FirebaseRemoteSettingsOptions : BaseRemoteSettingsOptions {
    // Handed to the service with each fetch. Initialize raises it to the minimum if it is
    // configured lower.
    TimeSpanSerializable cacheTime = TimeSpanSerializable::FromMinutes(15);
    DERIVED_RECORD(FirebaseRemoteSettingsOptions, BaseRemoteSettingsOptions, cacheTime);
};

class FirebaseRemoteSettingsController : public BaseRemoteSettingsController {
public:
    static constexpr std::string_view REMOTE_CATEGORY = "RemoteConfig";

    // Throws std::invalid_argument without options.
    explicit FirebaseRemoteSettingsController(const std::optional<FirebaseRemoteSettingsOptions>& options);

    // Errors, throttling and time-outs still count as initialized; only the state before
    // Initialize or after Disable does not.
    bool IsInitialized() const override { return remoteSettingsStatus != RemoteSettingsStatus::NotInitialized; }
    void RequestRemoteSettings(OnSuccess onSuccess, OnFailure onFailure) override;
    std::string GetStringValue(const std::string& key) const override;

    void Initialize() override;
    // The options are kept, so Initialize can bring the controller back.
    void Disable() override { remoteSettingsStatus = RemoteSettingsStatus::NotInitialized; }

    // For debugging.
    static void LogFetchTask(const FetchTask& task);
    static void LogActiveValues();

private:
    void LogWithTime(std::string_view message) const override;

    // Null when a request is allowed.
    const char* ReasonToRefuse() const;
    void Fetch();
    // Handles the answer to a fetch and passes it to one of the two methods below, unless it came
    // too late or another answer already counted.
    void OnFetchResult();
    void OnFetchSucceeded();
    void OnFetchFailed(FetchFailureReason reason);

    // A copy of its own, which Initialize may correct.
    FirebaseRemoteSettingsOptions firebaseSettings;
};
