#include "services/analytics/firebase_analytics_platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"
#include "engine/format/utf8.h"
#include "framework/logging/dev_log.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view firebaseCategory = "Firebase Analytics";
constexpr std::size_t maxEventNameLength = 40;
constexpr std::size_t maxPropertyNameLength = 24;

EventAnalyticsClient& Client() {
    return App().GetPlatform().EventAnalytics();
}

// Null for a good name. The message's placeholders are the name and the limit.
const char* FaultOf(const std::string& text, std::size_t limit) {
    if (Utf8::Length(text) > limit) return "Event or Property value {0} cannot be longer than {1} characters!";
    if (!std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        return "Parameter name {0}, must consist of letters, digits or underscores";
    }
    const bool isReserved = text.starts_with("firebase_") || text.starts_with("google_") || text.starts_with("ga_");
    return isReserved ? "Field name {0} uses a reserved prefix!" : nullptr;
}

bool ValidateStringValue(const std::string& text, std::size_t limit) {
    const char* fault = FaultOf(text, limit);
    if (fault) DevLog::LogError(firebaseCategory, fault, text, limit);
    return !fault;
}

} // namespace

void FirebaseAnalyticsPlatform::Initialize() {
    DevLog::Log(firebaseCategory, "Initializing");
    Client().SetCollectionEnabled(true);
    DevLog::Log(firebaseCategory, "Initialized");
    initialized = true;
}

void FirebaseAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsData& data) {
    if (!initialized) {
        return DevLog::Log(firebaseCategory, "Trying to send event {0} but Firebase Analytics is not initialized.",
                           name);
    }
    if (!ValidateStringValue(name, maxEventNameLength)) return;
    try {
        Client().LogEvent(name, AsTexts(data));
    } catch (const std::exception&) {
        DevLog::Log(firebaseCategory, "Unable to send event.");
    }
}

void FirebaseAnalyticsPlatform::SetProperty(const std::string& name, const AnalyticsValue& value) {
    if (!initialized) return;
    ValidateStringValue(name, maxPropertyNameLength);
    Client().SetUserProperty(name, value.ToString());
}
