/*
 * Passes events and user properties to the product analytics client, after turning each value into
 * a kind that the client takes. Each send first goes through Accepts, which drops it before
 * initialization, when tracking is off for this system, or when the name is empty.
 */
#include "services/analytics/amplitude_analytics_platform.h"

#include "engine/core/application.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"

namespace {

constexpr const char* MISSING_AMPLITUDE_SETTINGS = "Missing Settings";
constexpr const char* MISSING_KEY = "Missing Key";
constexpr const char* ALREADY_INITIALIZED = "Already initialized";
constexpr const char* HAVE_NOT_INITIALIZED = "Have not been initialized";

void LogAmplitude(LogType type, const char* message) {
    DevLog::Log(type, "", "[Amplitude] {0}", message);
}

// The service has fewer kinds than the game.
struct NearestKind {
    // A character goes out as its code, so 'A' becomes 65.
    ReportedValue operator()(char character) const { return std::int32_t{character}; }
    // The wider signed kind holds the whole range, up to 4294967295.
    ReportedValue operator()(std::uint32_t number) const { return std::int64_t{number}; }
    // A float keeps about seven digits, so 16777217 goes out as 16777216.
    ReportedValue operator()(std::uint64_t number) const { return static_cast<float>(number); }
    ReportedValue operator()(DateTime date) const { return date.Ticks(); }
    ReportedValue operator()(const AnalyticsValue::Member& member) const { return member.number; }
    // Takes the kinds that need no change; the exact overloads above win over it.
    ReportedValue operator()(const auto& value) const { return value; }
};

ReportedValue AsUserProperty(const AnalyticsValue& value) {
    return std::visit(NearestKind(), value.Get());
}

// An enumeration member goes out by its name in an event, but by its number as a user property.
ReportedValue AsEventProperty(const AnalyticsValue& value) {
    const auto* member = std::get_if<AnalyticsValue::Member>(&value.Get());
    return member ? member->name : AsUserProperty(value);
}

} // namespace

AmplitudeAnalyticsPlatform::AmplitudeAnalyticsPlatform(std::optional<AmplitudeSettings> settings)
    : amp(App().GetPlatform().ProductAnalytics()), settings(std::move(settings)) {}

void AmplitudeAnalyticsPlatform::Initialize() {
    if (!settings) return LogAmplitude(LogType::Error, MISSING_AMPLITUDE_SETTINGS);
    // The client starts even when this is false; Accepts then drops what is sent without a log
    // line.
    startTracking = isIos ? settings->trackOnIos : settings->trackOnAndroid;
    if (isInitialized) return LogAmplitude(LogType::Warning, ALREADY_INITIALIZED);

    amp.Start({.apiKey = settings->ApiKey(),
               .logging = settings->logging,
               .trackSessionEvents = settings->trackSessionEvents});
    isInitialized = true;
}

void AmplitudeAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsData& data) {
    if (!Accepts(name)) return;
    ReportedValues properties;
    for (const auto& [key, value] : data) properties.emplace_back(key, AsEventProperty(value));
    amp.LogEvent(name, properties);
}

void AmplitudeAnalyticsPlatform::SetProperty(const std::string& name, const AnalyticsValue& value) {
    if (Accepts(name)) amp.SetUserProperty(name, AsUserProperty(value));
}

bool AmplitudeAnalyticsPlatform::Accepts(const std::string& name) const {
    if (!isInitialized) LogAmplitude(LogType::Warning, HAVE_NOT_INITIALIZED);
    if (!isInitialized || !startTracking) return false;
    if (name.empty()) LogAmplitude(LogType::Error, MISSING_KEY);
    return !name.empty();
}
