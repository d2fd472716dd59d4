#include "services/analytics/standard_properties.h"

#include "engine/records/json.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "services/analytics/analytics_service.h"

namespace {

constexpr TimeSpan gapBetweenSessions(0, 3, 0);

} // namespace

void StandardProperties::SetStartAppVersion(const std::string& appVersion) {
    if (appVersion.empty()) return DevLog::LogError(analyticsLogCategory, "No app version was given.");
    service.SetProperty(START_APP_VERSION, appVersion);
}

void StandardProperties::SetSegment(const std::string& segment) {
    if (segment.empty()) return DevLog::LogError(analyticsLogCategory, "No segment was given.");
    service.SetProperty(SEGMENT, segment);
}

void StandardProperties::SetRVCount(std::uint32_t rvCount) {
    service.SetProperty(RV_COUNT, rvCount);
}

void StandardProperties::CheckSession() {
    const DateTime now = Core::Current().CurrentTimeUtc();
    // A launch before the time last seen, as after a clock set back, begins a session too.
    if (now >= LastSeen && now - LastSeen < gapBetweenSessions) return;
    SessionStart = now;
    isFirstSession = false;
}

void StandardProperties::OnNewGameData() {
    const DateTime now = Core::Current().CurrentTimeUtc();
    Saved() = {.LaunchCount = 1, .SessionStart = now, .FirstSeen = now, .LastSeen = now};
}

std::optional<std::string> StandardProperties::GetSaveGameData() {
    return ToJson(Saved());
}

PropertiesSaveData StandardProperties::ReadGameData(int, const std::string& data) const {
    return FromJson<PropertiesSaveData>(data);
}

void StandardProperties::LoadGameData(int version, const std::string& loadedData) {
    try {
        auto loaded = ReadGameData(version, loadedData);
        if (version <= 1) loaded.RvCount = RvCount;
        Saved() = loaded;
    } catch (const RecordError& error) {
        DevLog::LogError(analyticsLogCategory, "The stored properties could not be read: {0}", error.what());
        OnNewGameData();
    }
    CheckSession();
}

void StandardProperties::RegisterToSavegameHandler(const std::string& key) {
    if (!Core::Instance()) return DevLog::LogWarning(analyticsLogCategory, "Core has not been initialized yet!");
    ISaveGameHandler::RegisterToSavegameHandler(key);
}
