/*
 * Drives the rewarded video service against a scripted video platform and records what its
 * callbacks report. A video can be shown only after the service has initialized, consent has been
 * set and an ad has loaded, which is why most tests begin with LaunchWithConsent. Show() turns
 * each callback into a line of text, and TakeOutcomes() hands those lines over in the order they
 * came. Finished videos are also followed into analytics, where they are counted across launches.
 */
#include "services/ads/ad_service.h"

#include "services/analytics/analytics_service_creator.h"
#include "services/services_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

NAMED_ENUM(Spot, Revive, Box);

class AdServiceTest : public ServicesTest {
protected:
    // Runs during launch, so a test that wants another key has to set it before launching; an
    // empty optional leaves the default key alone.
    void AddServices(Core& core) override {
        auto ads = std::make_unique<AdServiceCreator>();
        if (key) ads->maxSettings->sdkKey = *key;
        core.serviceCreators.push_back(std::move(ads));
        core.serviceCreators.push_back(std::make_unique<AnalyticsServiceCreator<>>());
    }

    static AdService& Ads() { return *Core::GetService<AdService>(); }
    static AnalyticsService& Analytics() { return *Core::GetService<AnalyticsService>(); }

    void LaunchWithConsent() {
        videos.decision = Decision::Accept;
        Launch();
        // The false in the middle is the doNotSell value. The steps that follow give the first ad
        // time to load.
        Ads().SetConsent(true, false, true);
        Step(8);
    }

    void Show(AdPlacement spot) {
        Ads().ShowRewardedAd(
            spot,
            [this](AdPlacement at, bool earned) { outcomes.push_back(at.Name() + (earned ? " earned" : " skipped")); },
            [this](AdPlacement at, const std::string& reason) { outcomes.push_back(at.Name() + ": " + reason); });
    }

    // Empties the list as well, so each check sees only what happened since the last one.
    std::vector<std::string> TakeOutcomes() { return std::exchange(outcomes, {}); }

    ScriptedVideos& videos = platform.Videos();
    std::optional<std::string> key;
    std::vector<std::string> outcomes;
};

TEST_F(AdServiceTest, OnlyAFinishedVideoEarnsItsRewardAndIsCounted) {
    LaunchWithConsent();
    Analytics().StartTracking();
    // Discards what the start of tracking logged. Box is later started but declined, so it adds
    // neither a completion nor a count.
    platform.eventLog.TakeLines();
    Show(Spot::Revive);
    Step(2);
    videos.decision = Decision::Decline;
    Show(Spot::Box);
    Step();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Revive earned", "Box skipped"));
    EXPECT_THAT(platform.eventLog.TakeLines(),
                ElementsAre("event RV_Started Placement=Revive", "event RV_Completed Placement=Revive",
                            "property RV_Count value=1", "event RV_Started Placement=Box"));
}

TEST_F(AdServiceTest, ConsentAndTheCountCarryOverToTheNextRun) {
    LaunchWithConsent();
    Show(Spot::Revive);
    Step();
    Relaunch();
    Step(2);
    // Consent was not set again after the relaunch, so these values come from the saved data.
    EXPECT_EQ(videos.consent, (VideoConsent{.hasUserConsent = true, .isAgeRestricted = true, .doNotSell = false}));
    Show(Spot::Revive);
    Step();
    EXPECT_EQ(Analytics().StandardProperties().RvCount, 2u);
}

TEST_F(AdServiceTest, RefusesUntilItIsReadyAndHasConsent) {
    Launch();
    Show(Spot::Box);
    Step(3);
    // An empty placement is refused for its name even though consent is missing too, so the
    // placement is checked first.
    Show({});
    Show(Spot::Box);
    EXPECT_THAT(TakeOutcomes(),
                ElementsAre("Box: Wont show ad, not initialized.", ": Wont show ad, placement enum is not valid.",
                            "Box: Wont show ad, consent state must be set first."));
    EXPECT_EQ(TakeLoggedErrors().size(), 2u);
    EXPECT_EQ(videos.loads, 0);
}

TEST_F(AdServiceTest, ABlankKeyDisablesVideos) {
    key = "  ";
    LaunchWithConsent();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("No settings were provided")));
    EXPECT_FALSE(Ads().IsInitialized());
}

TEST_F(AdServiceTest, ARequestWithNoAdReadyFailsAtOnceButStands) {
    const std::string missing = "Box: Wont show ad, no ad prepared, will start loading.";
    videos.loadError = 204;
    LaunchWithConsent();
    EXPECT_EQ(videos.loads, 3);

    // One request can report twice: at once that no ad is ready, and later with the load error,
    // because the request stays open while loading is tried again.
    Show(Spot::Box);
    Step(8);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(missing, "Box: 204"));

    // The platform now gives no answer at all. Nothing is reported by 4.9 seconds, and the timeout
    // has come by 5.1.
    videos.silent = true;
    Show(Spot::Box);
    Run(4.9f);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(missing));
    Run(0.2f);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Box: Timed out"));

    videos.silent = false;
    Step(8);
    videos.loadError.reset();
    Show(Spot::Box);
    Step(2);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(missing, "Box earned"));
}

TEST_F(AdServiceTest, AVideoThatFailsToDisplayIsLoadedAgain) {
    LaunchWithConsent();
    // Two failed displays are followed by a third that works, and the caller hears only of the
    // success.
    videos.displayFailures = 2;
    Show(Spot::Revive);
    Step(8);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Revive earned"));
}

TEST_F(AdServiceTest, ASecondRequestAbortsTheFirst) {
    LaunchWithConsent();
    // The failed display leaves Revive waiting for a new load, so Box arrives while that request
    // is open: Revive is aborted, and Box is told to wait and then served by the same load.
    videos.displayFailures = 1;
    Show(Spot::Revive);
    Step();
    Show(Spot::Box);
    Step(2);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Revive: Aborted by different placement.",
                                            "Box: Wont show ad, ad is still loading.", "Box earned"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Aborting old ad")));
}

TEST_F(AdServiceTest, ACallbackMayAskForTheNextVideoOrOutliveItsOwner) {
    LaunchWithConsent();
    Ads().ShowRewardedAd(Spot::Revive, [this](AdPlacement, bool) { Show(Spot::Box); });
    Step(8);
    // Only the last outcome is compared, since the nested request may first report that no ad is
    // ready.
    EXPECT_EQ(TakeOutcomes().back(), "Box earned");

    auto page = std::make_unique<Object>();
    Ads().ShowRewardedAd(Spot::Box, {page.get(), [this](AdPlacement, bool) { outcomes.emplace_back("too late"); }});
    // The owner goes before the video ends. The video is still shown, as the third placement
    // proves, but its callback is dropped.
    page.reset();
    Step(2);
    EXPECT_THAT(videos.shownPlacements, ElementsAre("Revive", "Box", "Box"));
    EXPECT_THAT(outcomes, IsEmpty());
}

} // namespace
