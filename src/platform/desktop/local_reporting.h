// Analytics and crash reporting that send nothing off the machine: each service writes its reports into a log.
#pragma once

#include <deque>
#include <map>

#include "platform/answer_queue.h"
#include "platform/reporting.h"

struct ServiceReport {
    std::string kind; // "start", "event", "property" or "exception"
    std::string name;
    ReportedValues values; // a property has one, named "value"
};

// Where the services below put their reports. They keep a reference to it, so the log must outlive
// them.
class ReportLog {
public:
    virtual ~ReportLog() = default;
    virtual void Add(const ServiceReport& report) = 0;
};

// Logs nothing until SetCollectionEnabled(true). What is given before that is dropped, not held
// back for later.
class LocalEventAnalytics : public EventAnalyticsClient {
public:
    explicit LocalEventAnalytics(ReportLog& log) : log(log) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void LogEvent(const std::string& name, const ReportedTexts& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    ReportLog& log;
    bool isCollecting = false;
};

// Keeps no state of its own: events and properties are logged whether or not Start was called.
class LocalProductAnalytics : public ProductAnalyticsClient {
public:
    explicit LocalProductAnalytics(ReportLog& log) : log(log) {}

    void Start(const Options& options) override;
    void LogEvent(const std::string& name, const ReportedValues& properties) override;
    void SetUserProperty(const std::string& name, const ReportedValue& value) override;

private:
    ReportLog& log;
};

// Finds every install organic.
class LocalAttribution : public AttributionClient {
public:
    LocalAttribution(ReportLog& log, AnswerQueue& answers) : log(log), answers(answers) {}

    void Start(const Options& options, Listener onNotice) override;
    void TrackRichEvent(const std::string& name, const ReportedTexts& values) override;

    // Tells the listener, if there is one, on a later frame.
    void Notify(AttributionNotice notice, std::string text);

private:
    ReportLog& log;
    // Carries notices to the listener; like the log, it must outlive this object.
    AnswerQueue& answers;
    // Empty until Start, and a notice given before then is dropped.
    Listener listener;
};

// Gathers lines, keys and a user id at any time, and puts them into the log only with a non-fatal
// report.
class LocalCrashReporter : public CrashReporter {
public:
    explicit LocalCrashReporter(ReportLog& log) : log(log) {}

    bool IsCollectionEnabled() const override { return isCollecting; }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    // A key set twice keeps its last value. Keys stay through reports, so each later report
    // carries them too.
    void SetCustomKey(const std::string& key, const std::string& value) override { customKeys[key] = value; }
    void SetUserId(const std::string& id) override { userId = id; }
    void Log(const std::string& line) override;
    void ReportNonFatal(const std::string& message, const std::string& stackTrace) override;

    const std::map<std::string, std::string>& CustomKeys() const { return customKeys; }

private:
    ReportLog& log;
    // On from the start, unlike in LocalEventAnalytics. Turning it off stops the reports but not
    // the gathering of lines and keys.
    bool isCollecting = true;
    std::map<std::string, std::string> customKeys;
    std::string userId;
    // Oldest first, so that the front is the one to drop when there are too many. Emptied by each
    // report that is logged.
    std::deque<std::string> lines;
};
