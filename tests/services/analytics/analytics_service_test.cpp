/*
 * Checks what the analytics service sends to its three platforms, each of which writes to a log of
 * its own: eventLog, productLog and attributionLog. Custom events go to the first two, special
 * events to the third, and nothing leaves before StartTracking. Relaunch() builds the services
 * anew from saved data, which is how the tests reach settings, sessions, play time and the filter
 * for repeated special events. Taking lines from a log empties it, so the order of the checks
 * matters.
 */
#include "services/analytics/analytics_service_creator.h"
#include "services/analytics/firebase_analytics_platform.h"
#include "services/services_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// The value differs from the position, so a test can tell whether the name or the number was sent.
NAMED_ENUM(Colour, Red = 3);

class Analytics : public ServicesTest {
protected:
    void SetUp() override { Launch(); }

    void AddServices(Core& core) override {
        auto creator = std::make_unique<AnalyticsServiceCreator<>>();
        if (changeSettings) changeSettings(creator->settings);
        core.serviceCreators.push_back(std::move(creator));
    }

    static AnalyticsService& Service() { return *Core::GetService<AnalyticsService>(); }

    // Clears what starting itself reports to these two logs, so tests can compare later lines
    // exactly.
    void StartTracking() {
        Service().StartTracking();
        platform.productLog.reports.clear();
        platform.attributionLog.reports.clear();
    }

    // Applied to the creator's settings in AddServices. SetUp has already launched by the time a
    // test sets it, so it takes effect at the next Relaunch().
    std::function<void(AnalyticsPlatformSettings&)> changeSettings;
};

TEST_F(Analytics, SendsNothingUntilTrackingStartsButCountsTheTime) {
    Service().SendCustomEvent("Event");
    Service().SendSpecialEvent("Event");
    Service().SendCustomEventToPlatform<AmplitudeAnalyticsPlatform>("Event");
    Service().SetProperty("Property", 1);
    Service().UpdatePlayTime(61);
    Step();
    for (const auto* log : {&platform.eventLog, &platform.productLog, &platform.attributionLog}) {
        EXPECT_THAT(log->reports, IsEmpty());
    }
    // Time counts even while nothing is sent: 61 seconds complete minute 1, so minute 2 is the
    // next to log.
    EXPECT_EQ(Service().StandardProperties().NextLoggedMinute, 2);
}

TEST_F(Analytics, EachEventReachesThePlatformsThatItIsMeantFor) {
    StartTracking();
    Service().SendCustomEvent("Both", {{"World", 2}, {"Colour", Colour::Red}, {"Won", true}});
    Service().SendCustomEventToPlatform<AmplitudeAnalyticsPlatform>("One");
    Service().SendSpecialEvent("Special", {{"Level", 1.5f}});
    Service().StandardEvents().SendTutorialStepStartedEvent(3, "Intro");

    // The same true is written as True in one log and true in the other, and an enum inside an
    // event goes out by name. The tutorial's version becomes part of the parameter's name.
    EXPECT_THAT(platform.eventLog.TakeLines(),
                ElementsAre("event Both World=2 Colour=Red Won=True", "event Tutorial_Begin Version_3=Intro"));
    EXPECT_THAT(platform.productLog.TakeLines(), ElementsAre("event Both World=2 Colour=Red Won=true", "event One",
                                                             "event Tutorial_Begin Version_3=Intro"));
    EXPECT_THAT(platform.attributionLog.TakeLines(), ElementsAre("event Special Level=1.5"));

    // A handler without platforms cannot find the one asked for, and that throws instead of
    // passing silently.
    AnalyticsHandler empty({}, {});
    EXPECT_THROW(empty.SendEventToPlatform<FirebaseAnalyticsPlatform>("Event", {}), std::logic_error);
}

TEST_F(Analytics, ABadNameStopsAnEventButNotAProperty) {
    StartTracking();
    // One name for each rule: 41 characters where 40 are allowed, a character outside letters,
    // digits and underscore, and a reserved prefix. Each is logged and its event dropped.
    for (const std::string& name : {std::string(41, 'a'), std::string("a-b"), std::string("ga_x")}) {
        Service().SendCustomEvent(name);
    }
    Service().SendCustomEvent(std::string(40, 'a'));
    // One character over the limit of 24 is logged as an error, yet the property is still sent.
    // The empty segment below is logged and not sent.
    Service().SetProperty(std::string(25, 'b'), 1);
    Service().StandardProperties().SetSegment("");
    EXPECT_THAT(platform.eventLog.TakeLines(), ElementsAre(StartsWith("event aaa"), StartsWith("property bbb")));
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(HasSubstr("longer than 40"), HasSubstr("letters, digits"), HasSubstr("reserved prefix"),
                            HasSubstr("longer than 24"), HasSubstr("No segment was given.")));
}

TEST_F(Analytics, PropertiesTakeTheNearestKindOfTheProductAnalytics) {
    StartTracking();
    // Kinds without a direct match are converted: a character becomes its code, 32-bit unsigned
    // widens to 64-bit signed, 64-bit unsigned becomes a float, a date its ticks and an enum its
    // number, unlike in events.
    const std::pair<AnalyticsValue, ReportedValue> cases[] = {
        {{}, {}},
        {"text", "text"},
        {true, true},
        {'a', 97},
        {std::uint8_t{7}, 7},
        {7u, std::int64_t{7}},
        {std::uint64_t{7}, 7.0f},
        {0.5, 0.5},
        {DateTime(12), std::int64_t{12}},
        {Colour::Red, 3},
    };
    for (const auto& [given, sent] : cases) {
        Service().SetPropertyToPlatform<AmplitudeAnalyticsPlatform>("Property", given);
        EXPECT_EQ(platform.productLog.reports.back().values.at(0).second, sent) << given.ToString();
    }
}

TEST_F(Analytics, APlatformThatIsOffOrBrokenLeavesTheOthersWorking) {
    changeSettings = [](AnalyticsPlatformSettings& settings) {
        settings.amplitudeSettings.trackOnAndroid = false;
        settings.appsFlyerSettings.key = "";
    };
    Relaunch();
    StartTracking();
    Service().SendCustomEvent("Event");
    Service().SendSpecialEvent("Event");
    // Only the blank key is an error; a platform switched off in the settings stays quiet.
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("[AppsFlyer] Developer key not set.")));
    EXPECT_THAT(platform.eventLog.reports, SizeIs(1));
    EXPECT_THAT(platform.productLog.reports, IsEmpty());
    EXPECT_THAT(platform.attributionLog.reports, IsEmpty());

    changeSettings = nullptr;
    Relaunch();
    platform.eventLog.fails = platform.productLog.fails = true;
    // Calls the service directly because the fixture's StartTracking() would clear the start line
    // that is checked below.
    Service().StartTracking();
    Service().SendCustomEvent("Event");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("refused the report")));
    EXPECT_THAT(platform.attributionLog.TakeLines(), ElementsAre(StartsWith("start ")));
}

TEST_F(Analytics, ASpecialEventIsSentOnceOnAnInstall) {
    // The characters beyond 16 bits count as two units.
    EXPECT_EQ(AppsFlyerPlatform::HashHelper::GetHashValue("\U0001F600"),
              ((3074457345618258791u + 0xd83d) * 3074457345618258799u + 0xde00) * 3074457345618258799u);

    StartTracking();
    // The parameters are part of what makes an event a repeat: five calls give four reports, as
    // only the second level 1 is dropped. After the relaunch the saved filter still knows levels 1
    // to 4, so just level 5 goes out.
    for (const int level : {1, 1, 2, 3, 4}) Service().SendSpecialEvent("Reached", {{"Level", level}});
    EXPECT_THAT(platform.attributionLog.reports, SizeIs(4));
    Relaunch();
    StartTracking();
    for (const int level : {1, 2, 3, 4, 5}) Service().SendSpecialEvent("Reached", {{"Level", level}});
    EXPECT_THAT(platform.attributionLog.TakeLines(), ElementsAre("event Reached Level=5"));

    CallFilter filter;
    filter.Add(1);
    // A saved null is taken as an empty list and replaces the 1 that was added before.
    filter.LoadGameData(1, "null");
    EXPECT_EQ(filter.GetSaveGameData(), "[]");
}

TEST_F(Analytics, ActsOnTheAttributionServicesNotices) {
    StartTracking();
    platform.Attribution().Notify(AttributionNotice::ConversionDataError, "no answer");
    platform.Attribution().Notify(AttributionNotice::StoreLinkGenerated, "https://example.com/store");
    Step();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(EndsWith("[AppsFlyer] didReceiveConversionDataWithError = no answer")));
    EXPECT_THAT(platform.Links().opened, ElementsAre("https://example.com/store"));
}

TEST_F(Analytics, ReportsEachMinuteOfPlayOnce) {
    StartTracking();
    // Returns only the lines that this stretch of play caused.
    const auto play = [&](float seconds) {
        Service().UpdatePlayTime(seconds);
        return platform.eventLog.TakeLines();
    };
    // Minute 0 is reported as properties with the first second played, but without a
    // Minutes_Played event.
    EXPECT_THAT(play(1), ElementsAre("property First_Session_Minutes value=0", "property Game_Time value=0"));
    EXPECT_THAT(play(58), IsEmpty());
    EXPECT_THAT(play(1), ElementsAre("property First_Session_Minutes value=1", "property Game_Time value=1",
                                     "event Minutes_Played Minutes=1"));

    // The first session is measured from the first launch, not the previous one: at 179 seconds a
    // relaunch still belongs to it, and the 1 second added below makes 180 and ends it.
    platform.Clock().Advance(179);
    Relaunch();
    StartTracking();
    EXPECT_THAT(play(60), Contains("property First_Session_Minutes value=2"));

    platform.Clock().Advance(1);
    Relaunch();
    StartTracking();
    EXPECT_THAT(play(60), ElementsAre("property Game_Time value=3", "event Minutes_Played Minutes=3"));
    // Eight minutes in one call give one report, at 3 + 8 = 11, with none for the minutes between.
    // Minutes_Played is sent at chosen minutes only: 1, 3 and 50 here, but not 11.
    EXPECT_THAT(play(8 * 60), ElementsAre("property Game_Time value=11"));
    EXPECT_THAT(play(39 * 60), ElementsAre("property Game_Time value=50", "event Minutes_Played Minutes=50"));
    EXPECT_EQ(Service().StandardProperties().SessionStart, Core::Current().CurrentTimeUtc());
}

// An install first seen on a clock set ahead: once the clock is set right, a later launch is a session of its own too.
TEST_F(Analytics, ALaunchBeforeTheTimeFirstSeenIsANewSession) {
    platform.Clock().utc += 60 * TimeSpan::ticksPerDay;
    Service().StandardProperties().OnNewGameData();
    Relaunch();
    StartTracking();
    ASSERT_TRUE(Service().StandardProperties().IsFirstSession());
    // The first launch now lies 60 days in the future. The negative time since then is below the
    // session limit, so a plain comparison would wrongly take this for the first session.
    platform.Clock().utc -= 60 * TimeSpan::ticksPerDay;
    Relaunch();
    StartTracking();
    EXPECT_FALSE(Service().StandardProperties().IsFirstSession());
    EXPECT_EQ(Service().StandardProperties().SessionStart, Core::Current().CurrentTimeUtc());
}

TEST_F(Analytics, LoadsOldAndDamagedProperties) {
    StandardProperties& properties = Service().StandardProperties();
    const std::string stored =
        R"({"LaunchCount":4,"FirstSeen":"2021-05-06T07:08:09Z","SecondsPlayed":90.5,"RvCount":9})";
    properties.RvCount = 2;
    // Data of version 1 does not supply RvCount: the 2 in memory stays although the text says 9.
    // Version 2 reads the 9.
    properties.LoadGameData(1, stored);
    EXPECT_EQ(properties.FirstSeen, DateTime(2021, 5, 6, 7, 8, 9));
    EXPECT_EQ(properties.SecondsPlayed, 90.5);
    EXPECT_EQ(properties.RvCount, 2u);
    properties.LoadGameData(2, stored);
    EXPECT_EQ(properties.RvCount, 9u);

    // Text that cannot be parsed logs one error and starts over as a first launch, so LaunchCount
    // is 1 and not the 4 loaded before.
    properties.LoadGameData(2, "{");
    EXPECT_EQ(properties.LaunchCount, 1);
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
}

} // namespace
