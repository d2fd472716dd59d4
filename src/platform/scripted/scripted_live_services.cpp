/*
 * Answers remote-configuration requests and collects service reports as a test dictates. Answers
 * go through the answer queue rather than straight back to the caller. A fetch is first put among
 * the held ones and then released, at once or by the test, so both ways share one path.
 */
#include "platform/scripted/scripted_live_services.h"

#include <fmt/format.h>

namespace {

std::string ToText(std::monostate) {
    return "(none)";
}

std::string ToText(const auto& value) {
    return fmt::format("{}", value);
}

} // namespace

void ScriptedRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) {
    if (dependencies) answers.Post([onAnswer = std::move(onAnswer), status = *dependencies] { onAnswer(status); });
}

std::shared_ptr<RemoteConfigApp> ScriptedRemoteConfig::DefaultApp() {
    if (!hasApp) throw std::runtime_error("no app is configured");
    return RemoteConfigTable::DefaultApp();
}

void ScriptedRemoteConfig::Fetch(int64_t cacheExpiry, std::function<void(const FetchTask&)> onAnswer) {
    requestedExpiries.push_back(cacheExpiry);
    // Drops fetches still held from earlier, which then never answer, so that the new one is at
    // the front for `AnswerHeldFetch`.
    if (!holdsFetches) heldFetches.clear();
    heldFetches.push_back(std::move(onAnswer));
    if (!holdsFetches) AnswerHeldFetch();
}

void ScriptedRemoteConfig::AnswerHeldFetch() {
    // `outcome` is copied now, but `served` is read when the answer runs. With nothing held, `at`
    // throws.
    answers.Post([this, onAnswer = heldFetches.at(0), result = outcome] {
        info = result;
        if (info.lastFetchStatus == LastFetchStatus::Success) fetched = served;
        onAnswer({});
    });
    heldFetches.pop_front();
}

void ScriptedReportLog::Add(const ServiceReport& report) {
    if (fails) throw std::runtime_error("the service refused the report");
    reports.push_back(report);
}

std::vector<std::string> ScriptedReportLog::TakeLines() {
    std::vector<std::string> lines;
    // The exchange empties `reports`, so a second call in a row returns no lines.
    for (const ServiceReport& report : std::exchange(reports, {})) {
        std::string& line = lines.emplace_back(report.kind + " " + report.name);
        for (const auto& [name, value] : report.values) {
            line += " " + name + "=" + std::visit([](const auto& held) { return ToText(held); }, value);
        }
    }
    return lines;
}
