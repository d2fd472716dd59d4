/*
 * Serves remote configuration from a JSON file in the data folder. A fetch reads that file into
 * the fetched values, which GetValue and Keys show only after ActivateFetched has made them
 * active. Both sets, with the times of fetching, are kept in a cache file for the next run.
 * Without the source file the cache is neither loaded nor kept.
 */
#include "platform/desktop/local_remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device_clock.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int64_t hour = 3600 * DeviceClock::ticksPerSecond;

// Writing JSON recurses, so a file that nests without end must not get that far.
constexpr int maxDepth = 64;

Json ReadJsonFile(const fs::path& file) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing stops the parser at once, whereas returning false would only drop the value and
        // read on.
        if (depth > maxDepth) throw std::runtime_error("it is nested too deeply");
        return true;
    };
    const Files::Reading read = Files::ReadWhole(file);
    if (!read.content) throw Files::Unreadable(read.error, "cannot read " + file.string());
    return Json::parse(*read.content, limitDepth);
}

RemoteConfigTable::Values ReadSource(const fs::path& file) {
    const Json object = ReadJsonFile(file);
    if (!object.is_object()) throw std::runtime_error("it is not a JSON object");

    RemoteConfigTable::Values values;
    for (const auto& [key, member] : object.items()) {
        // Strings lose their quotes and other values become compact JSON text: "on" gives on, 1.5
        // gives 1.5, and [1, 2] gives [1,2].
        values[key] = member.is_string() ? member.get<std::string>() : member.dump();
    }
    return values;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// A moment in the future means that the clock has been set back, and counts as long ago.
bool IsWithin(int64_t span, int64_t moment, int64_t now) {
    // With a span of 100 and now at 1000, the moments 901 to 1000 are within it; 900 and 1001 are
    // not.
    return moment <= now && moment > now - span;
}

} // namespace

bool RemoteConfigTable::ActivateFetched() {
    // The exchange returns the values active until now, so the result is true only if activation
    // changed something.
    return std::exchange(active, fetched) != fetched;
}

std::string RemoteConfigTable::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    // An unknown key reads the same as one whose value is empty.
    return found == active.end() ? "" : found->second;
}

std::vector<std::string> RemoteConfigTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active) keys.push_back(key);
    return keys;
}

LocalRemoteConfig::LocalRemoteConfig(const fs::path& dataFolder, const DeviceClock& clock, AnswerQueue& answers)
    : source(dataFolder / "remote_config.json"),
      cache(dataFolder / "remote_config_cache.json"),
      clock(clock),
      answers(answers) {
    if (Exists(source)) LoadCache();
}

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) {
    answers.Post([this, onAnswer = std::move(onAnswer)] {
        std::error_code error;
        const bool hasFolder = fs::is_directory(source.parent_path(), error);
        onAnswer(hasFolder ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void LocalRemoteConfig::Fetch(int64_t cacheExpiry, std::function<void(const FetchTask&)> onAnswer) {
    // The fetch runs when the posted answer does, not during this call. The outcome is in info
    // before the listener is called, which gets a default task even after a failure.
    answers.Post([this, cacheExpiry, onAnswer = std::move(onAnswer)] {
        info = FetchNow(cacheExpiry);
        StoreCache();
        onAnswer({});
    });
}

bool LocalRemoteConfig::ActivateFetched() {
    const bool activated = RemoteConfigTable::ActivateFetched();
    if (activated) StoreCache();
    return activated;
}

FetchInfo LocalRemoteConfig::FetchNow(int64_t cacheExpiry) {
    if (!Exists(source)) {
        // The next activation then empties the active values too.
        fetched.clear();
        return {LastFetchStatus::Success};
    }

    const int64_t now = clock.TrustedUtcNow();
    // Values still fresh are a success that reads nothing and uses up no attempt. An expiry of 0
    // is never fresh, so it gets past this check.
    if (IsWithin(cacheExpiry, fetchedUtc, now)) return {LastFetchStatus::Success};

    // This also drops attempts in the future, so the list stays in order of time with the oldest
    // at the front.
    std::erase_if(attemptsUtc, [now](int64_t attempt) { return !IsWithin(hour, attempt, now); });
    if (attemptsUtc.size() >= fetchesPerHour) {
        // Fetching is possible again once the oldest attempt is an hour old and leaves the list.
        return {LastFetchStatus::Failure, FetchFailureReason::Throttled, attemptsUtc.front() + hour};
    }
    // Counted before the read, so a source that cannot be used takes up attempts as well.
    attemptsUtc.push_back(now);

    try {
        // If this throws, the earlier fetched values and their time remain, and a later fetch
        // tries the file again.
        fetched = ReadSource(source);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} was not used: {}\n", source.string(), error.what());
        return {LastFetchStatus::Failure, FetchFailureReason::Error};
    }
    fetchedUtc = now;
    return {LastFetchStatus::Success};
}

void LocalRemoteConfig::LoadCache() {
    try {
        // A missing cache throws here as well, which leaves the tables empty.
        const Json stored = ReadJsonFile(cache);
        stored.at("attemptsUtc").get_to(attemptsUtc);
        stored.at("fetched").get_to(fetched);
        stored.at("active").get_to(active);
        stored.at("fetchedUtc").get_to(fetchedUtc);
    } catch (const std::exception&) {
        // Without a time of fetching, which is read last, the next fetch replaces whatever was read.
    }
}

void LocalRemoteConfig::StoreCache() const {
    std::error_code ignored;
    if (!Exists(source)) return void(fs::remove(cache, ignored));

    const Json stored = {
        {"fetchedUtc", fetchedUtc}, {"attemptsUtc", attemptsUtc}, {"fetched", fetched}, {"active", active}};
    try {
        Files::Replace(cache, stored.dump());
    } catch (const std::system_error&) {
        // The next run fetches again.
    }
}
