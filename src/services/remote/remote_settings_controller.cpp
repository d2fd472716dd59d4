/*
 * Tracks one fetch of remote settings and decides which fetched texts are accepted. The fetch's
 * state lies in the status, the two callbacks and the completed flag; a count-down from
 * TimeHandler cuts into it only while the status is Retrieving, and then either repeats the
 * request or reports a failure. Typed reads pass through ReadRecord, which remembers a hash of the
 * text it accepts, and IsRemoteConfigDataNew compares against that hash.
 */
#include "services/remote/remote_settings_controller.h"

#include "framework/logging/dev_log.h"
#include "framework/values/hash_helper.h"
#include "services/remote/remote_timers.h"

namespace {

constexpr std::string_view category = remoteSettingsLogCategory;

std::uint32_t HashOf(const std::string& text) {
    return static_cast<std::uint32_t>(HashHelper::GetHashValue(text));
}

template <class... Arguments>
bool Refuse(std::string_view reason, const Arguments&... arguments) {
    DevLog::Log(category, reason, arguments...);
    return false;
}

} // namespace

bool BaseRemoteSettingsController::IsRemoteConfigDataNew(const std::string& key) const {
    const std::string text = GetStringValue(key);
    if (text.empty()) return Refuse("{0} is empty", key);

    // A key that no read has accepted yet has no hash, so its text counts as new.
    const auto accepted = hashMap.find(key);
    if (accepted == hashMap.end() || accepted->second != HashOf(text)) return true;
    return Refuse("Fetched data for {0} is stale.", key);
}

bool BaseRemoteSettingsController::ReadRecord(const std::string& key, bool allowNull, const RecordReader& read) {
    if (!HasData()) return false;

    const std::string text = GetStringValue(key);
    // "{}" is refused along with an empty text, since it names no field and would be read as a
    // success that brings no value.
    if (!allowNull && (text.empty() || text == "{}")) return Refuse("Read {0} is empty '{1}'", key, text);

    try {
        // In GetObjectValue the pointer leads to a working copy, so a refusal here leaves the
        // caller's record as it was. With allowNull, an empty text gives a null record that passes
        // both tests.
        const IRemoteConfig* record = read(text);
        if (record && !record->SanityCheck()) return Refuse("Read {0} did not pass sanity check", key);
        if (!record && !allowNull) return Refuse("Read {0} resulted in null", key);
    } catch (const std::exception& error) {
        DevLog::LogError(category, "Reading {0} caused exception: {1}", key, error.what());
        return false;
    }
    // Remembered only now, so a text that threw or failed its check goes on counting as new.
    RememberText(key, text);
    return true;
}

void BaseRemoteSettingsController::RememberText(const std::string& key, const std::string& text) {
    // Reached with allowNull. The key keeps its earlier hash, so the same text coming back later
    // is still stale.
    if (text.empty()) return DevLog::Log(category, "{0} is empty", key);
    hashMap[key] = HashOf(text);
}

// The hashes are kept: a text accepted before the restart does not become new through it.
void BaseRemoteSettingsController::Restart() {
    completedFetchRequest = false;
    onFetchSuccessful = nullptr;
    onFetchFailed = nullptr;
    remoteSettingsStatus = RemoteSettingsStatus::Initialized;
}

void BaseRemoteSettingsController::StartTimeout() {
    if (!timers) timers = TimeHandler::Create();
    const auto onTimeout = [self = Ref(this)] {
        if (self) self->OnTimeout();
    };
    // Replaces the earlier timer, so at most one count-down runs. A timer is idle when made and
    // counts only after Restart.
    timers->timeoutTimer.emplace(*timers, settings.timeoutInSeconds, onTimeout).Restart();
}

void BaseRemoteSettingsController::StopTimeout() {
    if (timers && timers->timeoutTimer) timers->timeoutTimer->Stop();
}

void BaseRemoteSettingsController::OnTimeout() {
    if (remoteSettingsStatus != RemoteSettingsStatus::Retrieving) {
        return LogWithTime("Remote settings request timed out but was already processed.");
    }
    // The status has to leave Retrieving before the repeat below, because a request is refused
    // while another is under way.
    remoteSettingsStatus = RemoteSettingsStatus::TimedOut;
    ++timeoutFetchAttempts;
    LogWithTime("Remote settings request timed out.");

    // With 3 allowed attempts, the first two time-outs compare 3 > 1 and 3 > 2 and fetch again;
    // the third finds 3 > 3 false and reports the failure. With 0, the first time-out already
    // reports it.
    if (settings.allowedTimeoutAttempts > static_cast<float>(timeoutFetchAttempts)) {
        RequestRemoteSettings(onFetchSuccessful, onFetchFailed);
    } else {
        ReportFailure(FailureReason::TimedOut);
    }
}

// Both callbacks are called through a copy, since one may make a request that replaces it.
void BaseRemoteSettingsController::CompleteWithSuccess() {
    timeoutFetchAttempts = 0;
    // Set before the callback runs, so code called from it already finds the fetch completed.
    completedFetchRequest = true;
    if (const OnSuccess callback = onFetchSuccessful) callback();
}

void BaseRemoteSettingsController::CompleteWithFailure(FailureReason reason) {
    completedFetchRequest = true;
    ReportFailure(reason);
}

void BaseRemoteSettingsController::ReportFailure(FailureReason reason) const {
    if (const OnFailure callback = onFetchFailed) callback(reason);
}
