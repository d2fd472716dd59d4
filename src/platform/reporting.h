// The outside services that the game reports to: two for events and user properties, one that attributes installs,
// and one for crashes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using ReportedValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
using ReportedValues = std::vector<std::pair<std::string, ReportedValue>>;
using ReportedTexts = std::vector<std::pair<std::string, std::string>>;

// Takes every value as a text.
class EventAnalyticsClient {
public:
    virtual ~EventAnalyticsClient() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    // May throw.
    virtual void LogEvent(const std::string& name, const ReportedTexts& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Keeps the kinds of the values.
class ProductAnalyticsClient {
public:
    struct Options {
        std::string apiKey;
        bool logging = false;
        bool trackSessionEvents = false;
    };

    virtual ~ProductAnalyticsClient() = default;

    virtual void Start(const Options& options) = 0;
    virtual void LogEvent(const std::string& name, const ReportedValues& properties) = 0;
    // The empty value unsets the property.
    virtual void SetUserProperty(const std::string& name, const ReportedValue& value) = 0;
};

enum class AttributionNotice {
    ConversionData,
    ConversionDataError,
    AppOpenAttribution,
    AppOpenAttributionFailure,
    InviteLinkGenerated,
    StoreLinkGenerated,
};

// Once started, it measures installs and sessions by itself.
class AttributionClient {
public:
    struct Options {
        std::string developerKey;
        int minimumSecondsBetweenSessions = 0;
        std::string appId;
    };
    using Listener = std::function<void(AttributionNotice, const std::string& text)>;

    virtual ~AttributionClient() = default;

    // Notices come on later frames.
    virtual void Start(const Options& options, Listener onNotice) = 0;
    virtual void TrackRichEvent(const std::string& name, const ReportedTexts& values) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;

    // These go with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Goes with the next report.
    virtual void Log(const std::string& line) = 0;

    virtual void ReportNonFatal(const std::string& message, const std::string& stackTrace) = 0;
};
