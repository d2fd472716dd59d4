/*
 * Forwards the save controller's calls to the preference store of the application's platform.
 * Nothing is cached here, so several controllers work on the same entries. Save and
 * LogReadProblems add logging to what the store reports.
 */
#include "framework/storage/preferences_controller.h"

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

namespace {

// Looked up anew at each call, so the application and its platform must exist whenever a method
// runs, though not yet when a controller is constructed.
PreferenceStore& Preferences() {
    return App().GetPlatform().Preferences();
}

} // namespace

bool PreferencesController::Save() {
    // A std::exception from Flush ends here, so the caller learns of it by the answer and the log.
    try {
        Preferences().Flush();
        return true;
    } catch (const std::exception&) {
        DevLog::LogException("Save");
        // A write that failed before is reported once the changes have been handed over again, these among them.
        return Preferences().IsFlushed();
    }
}

void PreferencesController::DeleteAll() {
    Preferences().DeleteAll();
}

void PreferencesController::DeleteKey(std::string_view key) {
    Preferences().DeleteKey(key);
}

bool PreferencesController::HasKey(std::string_view key) const {
    // Keys pass through without a prefix, so every user of these preferences shares one set of
    // names and must avoid the others' keys.
    return Preferences().HasKey(key);
}

float PreferencesController::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences().GetFloat(key, defaultValue);
}

int PreferencesController::GetInt(std::string_view key, int defaultValue) const {
    return Preferences().GetInt(key, defaultValue);
}

std::string PreferencesController::GetString(std::string_view key, std::string defaultValue) const {
    return Preferences().GetString(key, std::move(defaultValue));
}

void PreferencesController::SetFloat(std::string_view key, float value) {
    Preferences().SetFloat(key, value);
}

void PreferencesController::SetInt(std::string_view key, int value) {
    Preferences().SetInt(key, value);
}

void PreferencesController::SetString(std::string_view key, std::string value) {
    Preferences().SetString(key, std::move(value));
}

std::optional<std::filesystem::path> PreferencesController::CopyAside(const PreferenceStore::Keys& keys) const {
    return Preferences().CopyAside(keys);
}

bool PreferencesController::IsLeftOut(std::string_view key) const {
    return Preferences().IsLeftOut(key);
}

// The reference is the store's own, and nothing here prolongs its life.
const PreferenceStore::Keys& PreferencesController::LeftOut() const {
    return Preferences().LeftOut();
}

// Const holds only for the controller, which has no state: the call still takes the problems out
// of the shared store.
bool PreferencesController::LogReadProblems() const {
    const std::vector<std::string> problems = Preferences().TakeReadProblems();
    for (const std::string& problem : problems) DevLog::LogError("Save", problem);
    // Answered from the local list, since the store hands its problems over only once.
    return !problems.empty();
}

std::optional<std::string> PreferencesController::WriteFailure() const {
    return Preferences().WriteFailure();
}
