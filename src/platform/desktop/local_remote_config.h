// Remote configuration served from "remote_config.json" in the data folder: an object whose members are the keys. No
// file means no overrides. What was fetched from a file is cached between runs in "remote_config_cache.json"; while
// that cannot be opened or read, the fetches of the run are not cached, and it is left as it is.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/answer_queue.h"
#include "platform/remote_config_service.h"

class DeviceClock;

// What every remote configuration of ours shares: the fetched values wait beside the active ones.
class RemoteConfigTable : public RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    FetchInfo Info() const override { return info; }
    bool ActivateFetched() override;
    std::string GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

protected:
    FetchInfo info;
    Values fetched;
    Values active;
};

class LocalRemoteConfig : public RemoteConfigTable {
public:
    static constexpr std::size_t fetchesPerHour = 5;

    LocalRemoteConfig(const std::filesystem::path& dataFolder, const DeviceClock& clock, AnswerQueue& answers);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    void Fetch(int64_t cacheExpiry, std::function<void(const FetchTask&)> onAnswer) override;
    bool ActivateFetched() override;

private:
    FetchInfo FetchNow(int64_t cacheExpiry);
    void LoadCache();
    void StoreCache() const;

    std::filesystem::path source;
    std::filesystem::path cache;
    const DeviceClock& clock;
    AnswerQueue& answers;
    int64_t fetchedUtc = 0;
    std::vector<int64_t> attemptsUtc; // of the last hour, oldest first
    bool isCacheUnreadable = false;
};
