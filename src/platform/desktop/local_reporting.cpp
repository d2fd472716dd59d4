/*
 * Turns the calls of four reporting services into ServiceReports and hands them straight to the
 * shared log. Event analytics and the crash reporter drop reports while their collection is off;
 * the other two have no such switch. Attribution also tells its listener, through the answer
 * queue, so a listener is not called from inside Start.
 */
#include "platform/desktop/local_reporting.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t maxLinesPerCrashReport = 64;

// Copies the texts pair by pair, since a report holds values of several types.
ServiceReport EventOf(const std::string& name, const ReportedTexts& texts) {
    return {"event", name, {texts.begin(), texts.end()}};
}

ServiceReport PropertyOf(const std::string& name, const ReportedValue& value) {
    return {"property", name, {{"value", value}}};
}

} // namespace

void LocalEventAnalytics::LogEvent(const std::string& name, const ReportedTexts& parameters) {
    if (isCollecting) log.Add(EventOf(name, parameters));
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (isCollecting) log.Add(PropertyOf(name, value));
}

void LocalProductAnalytics::Start(const Options& options) {
    if (options.trackSessionEvents) log.Add({"start", "session"});
}

void LocalProductAnalytics::LogEvent(const std::string& name, const ReportedValues& properties) {
    log.Add({"event", name, properties});
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const ReportedValue& value) {
    log.Add(PropertyOf(name, value));
}

// The listener must be stored before Notify, which posts nothing without one.
void LocalAttribution::Start(const Options& options, Listener onNotice) {
    listener = std::move(onNotice);
    log.Add({"start", options.appId, {{"minimumSecondsBetweenSessions", options.minimumSecondsBetweenSessions}}});
    Notify(AttributionNotice::ConversionData, R"({"status":"organic"})");
}

void LocalAttribution::TrackRichEvent(const std::string& name, const ReportedTexts& values) {
    log.Add(EventOf(name, values));
}

// The answer carries its own copy of the listener, so a later Start does not redirect a notice
// already queued.
void LocalAttribution::Notify(AttributionNotice notice, std::string text) {
    if (listener) answers.Post([tell = listener, notice, text = std::move(text)] { tell(notice, text); });
}

// Lines are gathered even while collection is off. The 65th pushes out the first.
void LocalCrashReporter::Log(const std::string& line) {
    lines.push_back(line);
    if (lines.size() > maxLinesPerCrashReport) lines.pop_front();
}

void LocalCrashReporter::ReportNonFatal(const std::string& message, const std::string& stackTrace) {
    if (!isCollecting) return;
    ServiceReport report{"exception", message, {{"stackTrace", stackTrace}, {"userId", userId}}};
    // Taking the lines empties them, so a line goes into one report only, while the keys and the
    // user id stay for the next.
    report.values.emplace_back("log", fmt::format("{}", fmt::join(std::exchange(lines, {}), "\n")));
    // The prefix keeps a custom key named "log" or "userId" apart from the report's own values.
    for (const auto& [key, value] : customKeys) report.values.emplace_back("key." + key, value);
    log.Add(report);
}
