// Remote configuration and report logs for tests.
#pragma once

#include "platform/desktop/local_remote_config.h"
#include "platform/desktop/local_reporting.h"

class ScriptedRemoteConfig : public RemoteConfigTable {
public:
    explicit ScriptedRemoteConfig(AnswerQueue& answers) : answers(answers) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    std::shared_ptr<RemoteConfigApp> DefaultApp() override;
    void Fetch(int64_t cacheExpiry, std::function<void(const FetchTask&)> onAnswer) override;

    // Lets the oldest held fetch answer, with the `outcome` of this moment.
    void AnswerHeldFetch();
    void SetInfo(const FetchInfo& value) { info = value; }

    Values served;
    std::optional<DependencyStatus> dependencies = DependencyStatus::Available; // none: the check never answers
    bool hasApp = true;
    FetchInfo outcome{LastFetchStatus::Success};
    bool holdsFetches = false;
    std::vector<int64_t> requestedExpiries; // one for each fetch

private:
    AnswerQueue& answers;
    std::deque<std::function<void(const FetchTask&)>> heldFetches;
};

class ScriptedReportLog : public ReportLog {
public:
    void Add(const ServiceReport& report) override;

    // The reports since the last call, each like "event Run_Started World=2 Stage=3" or "property Rank value=None".
    std::vector<std::string> TakeLines();

    std::vector<ServiceReport> reports;
    bool fails = false;
};
