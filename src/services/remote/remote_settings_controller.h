// The half of a remote settings controller that is the same for any service: the status, the time-out with its
// repeats, and the typed reads.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"
#include "services/remote/remote_settings_interface.h"

class TimeHandler;

// From HasData on, fetched data is active.
NAMED_ENUM(RemoteSettingsStatus, NotInitialized, Initialized, Retrieving, TimedOut, Error, Throttled, HasData = 100,
           LoadedFromCache, Updated);

struct BaseRemoteSettingsOptions {
    static constexpr float minimumTimerMinutes = 15;

    float timeoutInSeconds = 5;
    float allowedTimeoutAttempts = 0; // fetches in all; 0 is as 1
    RECORD(BaseRemoteSettingsOptions, timeoutInSeconds, allowedTimeoutAttempts);
};

class BaseRemoteSettingsController : public IRemoteSettingsController, public Object {
public:
    bool IsRemoteConfigDataNew(const std::string& key) const override;

    RemoteSettingsStatus Status() const { return remoteSettingsStatus; }
    bool HasData() const { return remoteSettingsStatus >= RemoteSettingsStatus::HasData; }

    virtual void Initialize() = 0;
    // Allows another request.
    virtual void Restart();
    virtual void Disable() = 0;

protected:
    explicit BaseRemoteSettingsController(const BaseRemoteSettingsOptions& settings) : settings(settings) {}

    bool ReadRecord(const std::string& key, bool allowNull, const RecordReader& read) override;
    virtual void LogWithTime(std::string_view /*message*/) const {}

    void StartTimeout();
    void StopTimeout();
    void CompleteWithSuccess();
    void CompleteWithFailure(FailureReason reason);

    RemoteSettingsStatus remoteSettingsStatus = RemoteSettingsStatus::NotInitialized;
    OnSuccess onFetchSuccessful;
    OnFailure onFetchFailed;
    bool completedFetchRequest = false;

private:
    void OnTimeout();
    void ReportFailure(FailureReason reason) const;
    void RememberText(const std::string& key, const std::string& text);

    BaseRemoteSettingsOptions settings;
    Ref<TimeHandler> timers;
    std::unordered_map<std::string, std::uint32_t> hashMap; // of each key's last accepted text
    int timeoutFetchAttempts = 0;
};
