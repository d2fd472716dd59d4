/*
 * Treats a JSON file in a folder as the remote config server and checks caching, expiry,
 * throttling and bad files. Each fetch runs on a newly built LocalRemoteConfig, while the folder
 * and the clock stay, so whatever carries over between runs must have been written to disk.
 */
#include "platform/desktop/local_remote_config.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/scripted/scripted_devices.h"
#include "platform/scripted/temporary_folder.h"

namespace {

class RemoteConfigFile : public testing::Test {
protected:
    static constexpr int expirySeconds = 900;

    void Serve(std::string_view text) { Files::Replace(source, text); }

    // Starts a run and fetches. Answers whether anything was activated.
    bool FetchInNewRun() {
        config.emplace(folder.Path(), clock, answers);
        bool answered = false;
        config->Fetch(expirySeconds * DeviceClock::ticksPerSecond, [&](const FetchTask&) { answered = true; });
        // The callback must wait for the queue and not run inside Fetch.
        EXPECT_FALSE(answered);
        answers.Deliver();
        EXPECT_TRUE(answered);
        // Fetched values take effect only once activated, and that is tried only after a
        // successful fetch.
        return config->Info().lastFetchStatus == LastFetchStatus::Success && config->ActivateFetched();
    }

    TemporaryFolder folder;
    std::filesystem::path source = folder.Path() / "remote_config.json";
    ScriptedClock clock;
    AnswerQueue answers;
    std::optional<LocalRemoteConfig> config;
};

TEST_F(RemoteConfigFile, ServesTheFileFromItsCacheUntilThatExpires) {
    // With no file there is nothing to activate, but the fetch still counts as a success.
    EXPECT_FALSE(FetchInNewRun());
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);

    Serve(R"({"segment": "A", "rig": {"b": 1, "a": 2}})");
    EXPECT_TRUE(FetchInNewRun());
    EXPECT_EQ(config->GetValue("rig"), R"({"b":1,"a":2})");

    Serve(R"({"segment": "B"})");
    // At 899 seconds the cache still answers with A, though the file says B; one second more makes
    // 900 and the file is read again.
    clock.Advance(expirySeconds - 1);
    EXPECT_FALSE(FetchInNewRun());
    EXPECT_EQ(config->GetValue("segment"), "A");
    clock.Advance(1);
    EXPECT_TRUE(FetchInNewRun());
    EXPECT_THAT(config->Keys(), testing::ElementsAre("segment"));

    Serve(R"({"segment": "C"})");
    // The cache is cut short while still fresh. It must be passed over in favour of the file,
    // without an error.
    Files::Replace(folder.Path() / "remote_config_cache.json", R"({"fetchedUtc": [)");
    EXPECT_TRUE(FetchInNewRun());
    EXPECT_EQ(config->GetValue("segment"), "C");

    std::filesystem::remove(source);
    FetchInNewRun();
    EXPECT_EQ(config->GetValue("segment"), "");
}

TEST_F(RemoteConfigFile, ABadFileFailsAndTooManyFetchesAreThrottled) {
    // Brackets nested 100,000 deep must give an ordinary error, not exhaust the stack of a
    // recursive parser.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {std::string("{"), std::string("[1]"), std::string(), std::string("7"), deep}) {
        Serve(text);
        EXPECT_FALSE(FetchInNewRun());
        EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Error);
    }

    Serve(R"({"segment": "A"})");
    // The five failures above count as fetches across runs, so even a good file is now turned
    // away.
    EXPECT_FALSE(FetchInNewRun());
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The throttle ends exactly at this time, not one tick later.
    clock.utc = config->Info().throttledEndUtc;
    EXPECT_TRUE(FetchInNewRun());
}

// Another account's file, or a failing disk, says so, and is not taken for a file cut short.
TEST_F(RemoteConfigFile, AFileThatCannotBeOpenedSaysWhy) {
    std::filesystem::create_directories(source / "inside"); // read(2) gives EISDIR, as it gives EACCES for another's
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FetchInNewRun());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*remote_config.json was not used: cannot read [^\n]*: Is a directory\n"));
    EXPECT_TRUE(std::filesystem::is_directory(source / "inside"));
}

} // namespace
