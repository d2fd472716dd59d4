/*
 * Runs a fetch of the remote configuration and turns the service's answer into a status and a
 * success or failure. A request is first checked for reasons to refuse it, then fails at once if
 * the service is still throttled, and otherwise starts a fetch whose callback reads the outcome
 * from the service's info. The status is shared by all these steps: it blocks overlapping requests
 * and marks answers that come too late. Values are read from the service itself and not kept here.
 */
#include "services/remote/firebase_remote_settings_controller.h"

#include "engine/core/application.h"
#include "engine/time/device_time.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"

namespace {

RemoteConfigService& Service() {
    return App().GetPlatform().RemoteConfig();
}

const FirebaseRemoteSettingsOptions& Required(const std::optional<FirebaseRemoteSettingsOptions>& options) {
    if (!options) throw std::invalid_argument("No Remote Settings Options were found during initialization.");
    return *options;
}

// Gives a date only if the last fetch failed through throttling and that period has not yet ended.
// An end time left over from an earlier throttling therefore doesn't block a request.
std::optional<DateTime> ThrottledUntil() {
    const FetchInfo info = Service().Info();
    const DateTime end = DateTime::Clamped(info.throttledEndUtc);
    const bool wasThrottled = info.lastFetchStatus == LastFetchStatus::Failure &&
                              info.lastFetchFailureReason == FetchFailureReason::Throttled;
    return wasThrottled && end > Core::Current().CurrentTimeUtc() ? std::optional(end) : std::nullopt;
}

} // namespace

// The base is constructed first, so Required throws on missing options before the member
// initializer dereferences them.
FirebaseRemoteSettingsController::FirebaseRemoteSettingsController(
    const std::optional<FirebaseRemoteSettingsOptions>& options)
    : BaseRemoteSettingsController(Required(options)), firebaseSettings(*options) {}

void FirebaseRemoteSettingsController::Initialize() {
    constexpr float minimum = BaseRemoteSettingsOptions::minimumTimerMinutes;
    if (firebaseSettings.cacheTime.Span().TotalMinutes() < minimum) {
        DevLog::LogWarning(
            REMOTE_CATEGORY,
            "cache time is lower than the accepted minimum time of {0} minutes! Setting cache time to minimum.",
            minimum);
        // Only this controller's copy is raised; a cache time at or above the minimum is kept as
        // configured.
        firebaseSettings.cacheTime = TimeSpan::FromMinutes(minimum);
    }
    remoteSettingsStatus = RemoteSettingsStatus::Initialized;
}

void FirebaseRemoteSettingsController::RequestRemoteSettings(OnSuccess onSuccess, OnFailure onFailure) {
    // A refused request is only logged. Neither callback is stored or called, so a caller must not
    // wait for one.
    if (const char* reason = ReasonToRefuse()) return DevLog::Log(REMOTE_CATEGORY, reason);

    remoteSettingsStatus = RemoteSettingsStatus::Retrieving;
    // Stored before the throttle check, because that path completes with a failure right away.
    onFetchSuccessful = std::move(onSuccess);
    onFetchFailed = std::move(onFailure);
    if (const std::optional<DateTime> end = ThrottledUntil()) {
        DevLog::Log(REMOTE_CATEGORY, "Throttled until {0}", *end);
        OnFetchFailed(FetchFailureReason::Throttled);
    } else {
        Fetch();
    }
    StartTimeout();
}

// The first matching reason wins. A controller that is not initialized reports that, whatever else
// holds.
const char* FirebaseRemoteSettingsController::ReasonToRefuse() const {
    if (!IsInitialized()) return "Firebase core was not initialized. Aborted fetch request.";
    if (Status() == RemoteSettingsStatus::Retrieving) return "Another fetch request is still being processed.";
    return completedFetchRequest ? "Already performed a fetch request this session." : nullptr;
}

void FirebaseRemoteSettingsController::Fetch() {
    // The task is ignored, as OnFetchResult gets the outcome from the service's info. The Ref
    // covers an answer that arrives after the controller is gone.
    Service().Fetch(firebaseSettings.cacheTime.ticks, [self = Ref(this)](const FetchTask&) {
        if (self) RunGuarded([&] { self->OnFetchResult(); });
    });
}

void FirebaseRemoteSettingsController::OnFetchResult() {
    // With repeats several fetches are under way, and only the first to answer counts.
    if (completedFetchRequest) return;

    StopTimeout();
    // A late answer changes nothing: its values are not activated here and the status stays
    // TimedOut.
    if (Status() == RemoteSettingsStatus::TimedOut) {
        return DevLog::Log(REMOTE_CATEGORY, "Request result returned after timeout.");
    }

    const FetchInfo info = Service().Info();
    if (info.lastFetchStatus == LastFetchStatus::Success) return OnFetchSucceeded();
    DevLog::Log(REMOTE_CATEGORY, "Latest Fetch call failed.");
    OnFetchFailed(info.lastFetchFailureReason);
}

void FirebaseRemoteSettingsController::OnFetchSucceeded() {
    // Fetched values are not served until they are activated. False means that nothing new was
    // activated, which still counts as a success, with the status LoadedFromCache.
    const bool activated = Service().ActivateFetched();
    remoteSettingsStatus = activated ? RemoteSettingsStatus::Updated : RemoteSettingsStatus::LoadedFromCache;
    DevLog::Log(REMOTE_CATEGORY, "Fetched data is {0}", remoteSettingsStatus);
    CompleteWithSuccess();
}

void FirebaseRemoteSettingsController::OnFetchFailed(FetchFailureReason reason) {
    // Throttling has a status of its own. All other failures share the status Error, and only the
    // reason passed on tells Invalid from the rest.
    if (reason == FetchFailureReason::Throttled) {
        remoteSettingsStatus = RemoteSettingsStatus::Throttled;
        return CompleteWithFailure(FailureReason::Throttled);
    }
    remoteSettingsStatus = RemoteSettingsStatus::Error;
    CompleteWithFailure(reason == FetchFailureReason::Invalid ? FailureReason::Invalid : FailureReason::Error);
}

// Asks the service on each call, so newly activated values show up without any refresh here.
std::string FirebaseRemoteSettingsController::GetStringValue(const std::string& key) const {
    return Service().GetValue(key);
}

void FirebaseRemoteSettingsController::LogWithTime(std::string_view message) const {
    DevLog::Log(REMOTE_CATEGORY, "{0} {1}", DeviceTime::LocalNow(), message);
}

void FirebaseRemoteSettingsController::LogFetchTask(const FetchTask& task) {
    // Cancellation is tested first, so a canceled task is logged as such even if it also carries
    // an error.
    if (task.isCanceled) return DevLog::Log(REMOTE_CATEGORY, "Fetch canceled.");
    if (!task.error.empty()) return DevLog::Log(REMOTE_CATEGORY, "Fetch encountered an error. {0}", task.error);
    DevLog::Log(REMOTE_CATEGORY, "Fetch completed successfully!");
}

void FirebaseRemoteSettingsController::LogActiveValues() {
    DevLog::Log(REMOTE_CATEGORY, "Current Set:");
    for (const std::string& key : Service().Keys()) {
        DevLog::Log(REMOTE_CATEGORY, "[Firebase][Remote] {0}: {1}", key, Service().GetValue(key));
    }
}
