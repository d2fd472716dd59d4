// The outside service that holds the remotely tunable settings, as texts by key. Fetched values are not seen until
// they are activated. Times are in the ticks of DeviceClock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    int64_t throttledEndUtc = 0;
};

// How the request itself ended. What came of the fetch is in FetchInfo.
struct FetchTask {
    bool isCanceled = false;
    std::string error;
};

// Held for as long as the service is in use.
struct RemoteConfigApp {};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Answers on a later frame, if at all.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    // Throws when the game was built without the service's configuration.
    virtual std::shared_ptr<RemoteConfigApp> DefaultApp() { return std::make_shared<RemoteConfigApp>(); }

    // Succeeds without fetching while the last values are younger than `cacheExpiry`. Answers on a later frame, if at
    // all.
    virtual void Fetch(int64_t cacheExpiry, std::function<void(const FetchTask&)> onAnswer) = 0;
    virtual FetchInfo Info() const = 0;
    // False when there was nothing to activate.
    virtual bool ActivateFetched() = 0;

    // Empty for a key without a value.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};
