/*
 * Runs the remote settings controller on a scripted configuration service and checks when it
 * fetches, what the requester is told and which texts may replace a record. A session starts with
 * a launch, needs a Step to initialise, and then takes a request that is answered in a later Step
 * or after some seconds of Run. The fixture's list holds the answers given to callbacks, while the
 * service notes the expiry of each fetch, so a request that was refused or served without fetching
 * can be told apart. The later tests read the fetched texts into typed records.
 */
#include "framework/time/time_span_serializable.h"
#include "services/remote/analytics_tracking_settings.h"
#include "services/remote/firebase_core.h"
#include "services/services_test.h"

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* trackingKey = "analytics_tracking_settings";

class RemoteSettings : public ServicesTest {
protected:
    // The options are copied at each launch, so a test sets them before it launches.
    void AddServices(Core& core) override {
        auto creator = std::make_unique<FirebaseCoreServiceCreator>();
        creator->remoteSettingsOptions = options;
        core.serviceCreators.push_back(std::move(creator));
    }

    static BaseRemoteSettingsController& Controller() { return *Core::GetService<FirebaseCore>()->RemoteSettings(); }

    void Request() {
        Controller().RequestRemoteSettings([this] { heard.push_back("success"); },
                                           [this](FailureReason reason) { heard.push_back(EnumName(reason)); });
    }

    // The Step lets initialisation finish before the request is made. Clearing the list first
    // leaves only this session's answers in it, while the script of the service stays as the test
    // set it.
    void LaunchAndRequest() {
        heard.clear();
        Relaunch();
        Step();
        Request();
    }

    ScriptedRemoteConfig& service = platform.RemoteConfig();
    FirebaseRemoteSettingsOptions options;
    std::vector<std::string> heard;
};

TEST_F(RemoteSettings, FetchesOnceInASessionAndNoMoreOftenThanTheMinimum) {
    // Ten minutes is below the minimum, so the fetch is expected to ask for fifteen.
    options.cacheTime = TimeSpan::FromMinutes(10);
    service.served["segment"] = "B";
    Launch();
    EXPECT_FALSE(Controller().IsInitialized());
    // Made before initialisation is complete, this request is kept and answered later; it is the
    // source of the single "success".
    Request();
    Step();
    EXPECT_TRUE(Core::GetService<FirebaseCore>()->IsInitialized());

    Request();
    // A request made while another is under way is dropped without calling either callback, so
    // passing null for the second one does no harm here.
    Controller().RequestRemoteSettings([] { FAIL() << "a refused request was answered"; }, nullptr);
    EXPECT_EQ(Controller().GetStringValue("segment"), "");
    Step();
    Request();
    Run(6);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_THAT(service.requestedExpiries, ElementsAre(TimeSpan::FromMinutes(15).Ticks()));
    EXPECT_EQ(Controller().Status(), RemoteSettingsStatus::Updated);
    EXPECT_EQ(Controller().GetStringValue("segment"), "B");

    // Lifts the limit of one fetch in a session. The data is still fresh, so the status tells of
    // the cache and not of an update.
    Controller().Restart();
    Request();
    Step();
    EXPECT_EQ(Controller().Status(), RemoteSettingsStatus::LoadedFromCache);
}

TEST_F(RemoteSettings, StaysUninitialisedWithoutItsDependenciesOrItsApp) {
    EXPECT_THROW(FirebaseCore{std::nullopt}, std::invalid_argument);

    service.dependencies = DependencyStatus::UnavailableDisabled;
    LaunchAndRequest();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("dependency problem: UnavailableDisabled.")));
    EXPECT_FALSE(Controller().IsInitialized());

    service.dependencies = DependencyStatus::Available;
    service.hasApp = false;
    LaunchAndRequest();
    Run(6);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Unable to obtain"), HasSubstr("no app"), _));
    // Without an app the request gets no answer at all, neither success nor failure, so a caller
    // must not wait for one.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(platform.crashLog.reports, IsEmpty());
}

TEST_F(RemoteSettings, PassesOnWhyAFetchFailed) {
    using Status = RemoteSettingsStatus;
    // The status is coarser than the reason: Invalid and Error both end as Error, and only the
    // reason passed to the callback tells them apart.
    for (const auto& [reason, name, status] : {std::tuple(FetchFailureReason::Invalid, "Invalid", Status::Error),
                                               {FetchFailureReason::Error, "Error", Status::Error},
                                               {FetchFailureReason::Throttled, "Throttled", Status::Throttled}}) {
        service.outcome = {LastFetchStatus::Failure, reason};
        LaunchAndRequest();
        Run(6);
        EXPECT_THAT(heard, ElementsAre(name));
        EXPECT_EQ(Controller().Status(), status);
    }
}

TEST_F(RemoteSettings, DoesNotFetchUntilAThrottleHasEnded) {
    // The throttle ends one minute from now. Until then a request fails at once with "Throttled"
    // and no fetch is made.
    const int64_t end = platform.Clock().utc + TimeSpan::ticksPerMinute;
    service.SetInfo({LastFetchStatus::Failure, FetchFailureReason::Throttled, end});
    LaunchAndRequest();
    EXPECT_THAT(heard, ElementsAre("Throttled"));
    // Passing the end of the throttle starts nothing by itself; it takes a new request, here in a
    // new session.
    Run(61);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(service.requestedExpiries, IsEmpty());

    LaunchAndRequest();
    Step();
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(RemoteSettings, ReportsTheLastTimeOutAndIgnoresALateAnswer) {
    options.allowedTimeoutAttempts = 3;
    service.holdsFetches = true;
    LaunchAndRequest();
    // Nothing is heard at 14.5 seconds, yet an answer at 15.5 already comes too late, which fits
    // three attempts of about five seconds. Only the last time-out is reported.
    Run(14.5f);
    EXPECT_THAT(heard, IsEmpty());
    Run(1);
    EXPECT_THAT(service.requestedExpiries, SizeIs(3));

    service.AnswerHeldFetch();
    Run(6);
    EXPECT_THAT(heard, ElementsAre("TimedOut"));
    EXPECT_FALSE(Controller().HasData());
}

TEST_F(RemoteSettings, OnlyTheFirstAnswerOfARepeatedRequestCounts) {
    options.allowedTimeoutAttempts = 2;
    service.holdsFetches = true;
    LaunchAndRequest();
    // Long enough for the first attempt to time out and the second to start, so two fetches are
    // now held. The outcome is changed between their answers to make the second one contradict the
    // first.
    Run(6);
    service.AnswerHeldFetch();
    service.outcome = {LastFetchStatus::Failure, FetchFailureReason::Error};
    service.AnswerHeldFetch();
    Run(6);
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_TRUE(Controller().HasData());
}

TEST_F(RemoteSettings, OnlyAValidTextReplacesTheAuthoredRecord) {
    // Differs from the 0 and 1 that accepted texts produce, so an untouched record can be
    // recognised; the check of the return value below depends on this. A text that has content but
    // no percentage gives 1 and does not keep 0.25. Values outside 0 to 1 and empty texts are
    // refused without an error, and only the broken text logs one.
    constexpr float authored = 0.25f;
    const struct {
        const char* text;
        float percentage;
        int errors = 0;
    } cases[] = {
        {R"({"remoteSettings": {"trackingPercentage": 0}, "unknown": 1})", 0},
        {R"({"other": 1})", 1},
        {R"({"remoteSettings": null})", 1},
        {R"({"remoteSettings": {"trackingPercentage": 1.5}})", authored},
        {R"({"remoteSettings": {"trackingPercentage": -0.1}})", authored},
        {"{}", authored},
        {"", authored},
        {"null", authored},
        {R"({"remoteSettings": {"trackingPercentage": 0)", authored, 1},
    };
    for (const auto& [text, percentage, errors] : cases) {
        SCOPED_TRACE(text);
        service.served[trackingKey] = text;
        LaunchAndRequest();
        Step();
        AnalyticsTrackingRemoteSettings record;
        record.data.remoteSettings.trackingPercentage = authored;
        EXPECT_EQ(record.ReadRemoteSettings(&Controller()), percentage != authored);
        EXPECT_EQ(record.data.remoteSettings.trackingPercentage, percentage);
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(errors));
    }
}

TEST_F(RemoteSettings, ATextIsNewToItsFirstReaderOnlyAndOnlyAfterAFetch) {
    service.served[trackingKey] = R"({"remoteSettings": {"trackingPercentage": 0.5}})";
    LaunchAndRequest();
    Step();
    AnalyticsTrackingRemoteSettings first, second;
    EXPECT_TRUE(first.ReadRemoteSettings(&Controller()));
    // Whether a text is new is remembered by the controller and not by each record, so the first
    // reader uses it up for the others.
    EXPECT_FALSE(second.ReadRemoteSettings(&Controller()));
    // A null controller counts as nothing new, and it also clears the flag left by the successful
    // read.
    EXPECT_FALSE(first.ReadRemoteSettings(nullptr));
    EXPECT_FALSE(first.IsNewData());

    // The service still holds the text that the last session activated.
    service.outcome = {LastFetchStatus::Failure};
    LaunchAndRequest();
    Step();
    EXPECT_FALSE(second.ReadRemoteSettings(&Controller()));
}

TEST_F(RemoteSettings, ATypedReadKeepsWhatTheTextLeavesOutOfAGivenRecord) {
    service.served["partial"] = "{}";
    LaunchAndRequest();
    Step();
    std::optional<AnalyticsTrackingConfigData> record(std::in_place);
    record->remoteSettings.trackingPercentage = 0.5f;
    EXPECT_TRUE(Controller().GetObjectValue("partial", true, record));
    EXPECT_EQ(record.value().remoteSettings.trackingPercentage, 0.5f);
    // For a missing key the call returns true and empties the record, so with this flag a true
    // result does not mean that there is a value.
    EXPECT_TRUE(Controller().GetObjectValue("missing", true, record));
    EXPECT_FALSE(record);
}

struct CooldownConfig : IRemoteConfig {
    TimeSpanSerializable cooldown = TimeSpan::FromMinutes(30);
    RECORD(CooldownConfig, cooldown);
    std::string FieldName() const override { return "cooldown"; }
    // Accepts everything, so a refusal in the next test can only come from reading the span
    // itself.
    bool SanityCheck() const override { return true; }
};

// A damaged span would otherwise throw at the first date it is added to, on every launch.
TEST_F(RemoteSettings, ASpanBeyondAThousandYearsIsRefusedAndTheRecordKept) {
    // The limit itself is allowed in both directions and one tick beyond it is not.
    const std::int64_t limit = TimeSpanSerializable::maxTicks;
    const struct {
        std::int64_t ticks;
        bool accepted;
    } cases[] = {{limit, true}, {-limit, true}, {limit + 1, false}, {-limit - 1, false}, {INT64_MAX, false}};
    for (const auto& [ticks, accepted] : cases) {
        SCOPED_TRACE(ticks);
        // Doubled braces are how fmt writes a single one; the text becomes {"cooldown": {"ticks":
        // N}}.
        service.served["cooldown"] = fmt::format(R"({{"cooldown": {{"ticks": {}}}}})", ticks);
        LaunchAndRequest();
        Step();
        std::optional<CooldownConfig> record(std::in_place);
        EXPECT_EQ(Controller().GetObjectValue("cooldown", false, record), accepted);
        // A refusal must leave the record in place with its 30 minutes, and the next line reads
        // through it.
        ASSERT_TRUE(record);
        EXPECT_EQ(record->cooldown.ticks, accepted ? ticks : TimeSpan::FromMinutes(30).Ticks());
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(accepted ? 0 : 1));
    }
}

} // namespace
