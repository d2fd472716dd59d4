#include "app/overlays/overlays.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/scene/node.h"
#include "framework/core/core_behaviour.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_service.h"
#include "services/store/iap_controller.h"

using testing::ElementsAre;

namespace {

// Stands for the game behind an overlay.
class Bystander : public Component {
public:
    std::vector<std::string> heard;
    // Raised both by the update and by the sequence below, so a standstill of this number proves
    // that neither ran.
    int steps = 0;

private:
    void OnEnabled() override { StartSequence(Count()); }
    void OnUpdate() override { ++steps; }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { heard.emplace_back(focused ? "focus" : "blur"); }

    // Never ends: it adds one and then gives way until the next frame.
    Sequence Count() {
        for (;; ++steps) co_await NextFrame();
    }
};

class OverlayJourney : public testing::Test {
protected:
    OverlayJourney() {
        driver.Launch();
        game = Node::Create("Game").Add<Bystander>();
    }

    void PlayVideo() {
        VideoMediator& videos = driver.Device().Videos();
        // The callbacks write into the same list as the pause and focus events, which lets a test
        // check the order between the two kinds.
        videos.rewarded.onReceivedReward = [this] { game->heard.emplace_back("reward"); };
        videos.rewarded.onHidden = [this] { game->heard.emplace_back("hidden"); };
        videos.Load("unit");
        driver.Step();
        videos.Show("unit", "Revive");
        driver.Step(2);
    }

    Driver driver{{.start = ShowPlatformOverlays}};
    Ref<Bystander> game;
};

TEST_F(OverlayJourney, TheGameStandsStillUntilAVideoHasBeenWatchedAndClosed) {
    // Stops the scaled time, so the video has to run to its end without depending on it.
    Time::SetScale(0);
    PlayVideo();
    const int steps = game->steps;
    const double now = Time::UnscaledNow();
    driver.Wait(2);
    // Leaving the app in mid-video must add no second "pause" or "blur", as the exact list below
    // would show.
    driver.Background();
    EXPECT_FALSE(OnScreen::CanTap("CONTINUE"));
    driver.TapWhenReady("CONTINUE", SampleVideos::length);
    // Read before the next step: the tap closes the video, but the game gets its first frame only
    // with the step that follows.
    EXPECT_EQ(game->steps, steps);
    EXPECT_EQ(Time::UnscaledNow(), now);

    driver.Step();
    EXPECT_THAT(game->heard, ElementsAre("blur", "pause", "reward", "resume", "focus", "hidden"));
    EXPECT_GT(game->steps, steps);
}

TEST_F(OverlayJourney, ASkippedVideoEarnsNothing) {
    PlayVideo();
    driver.Tap("SKIP");
    // Waits one second longer than a whole video lasts, so that a reward given by its normal end
    // would be heard.
    driver.Wait(SampleVideos::length + 1);
    EXPECT_THAT(game->heard, ElementsAre("blur", "pause", "resume", "focus", "hidden"));
}

TEST_F(OverlayJourney, ThePurchaseSheetCanBeCancelledOrConfirmed) {
    StoreFront& store = driver.Device().Store();
    store.Connect({{"pack", "Gems", "Shiny.", "$1"}}, [](StoreResult) {});
    std::vector<StoreResult> results;
    for (const char* answer : {"CANCEL", "CONFIRM"}) {
        store.Purchase({.productId = "pack"}, [&](StoreResult result) { results.push_back(result); });
        driver.TapWhenReady(answer);
        driver.Step();
    }
    EXPECT_THAT(results, ElementsAre(StoreResult::Cancelled, StoreResult::Success));
    // Two attempts leave a single entry, so the cancelled one put nothing among the owned
    // products.
    EXPECT_THAT(store.Owned(), ElementsAre("pack"));
    EXPECT_FALSE(App().IsPaused());
}

// The enumerator's name is what the log lines further down carry as their placement.
NAMED_ENUM(VideoSpot, Revive);

// The game's own services behind the overlays, without the game.
class ServicesJourney : public testing::Test {
protected:
    ServicesJourney() { driver.Launch(); }

    static void StartServices() {
        ShowPlatformOverlays();
        Instantiate([](Node& node) { node.Add<CoreBehaviour>().core = App().Local<Game>(); });
    }

    Driver driver{{.start = StartServices}};
};

TEST_F(ServicesJourney, OfTwoVideosOnlyTheWatchedOneIsRewardedAndCompleted) {
    AdService& ads = *Core::GetService<AdService>();
    ads.SetConsent(true, true, true);
    Core::GetService<AnalyticsService>()->StartTracking();

    std::vector<bool> rewards;
    for (const char* button : {"SKIP", "CONTINUE"}) {
        // Showing a video uses it up, so each pass waits until another one is ready.
        driver.WaitUntil([&] { return ads.IsAdAvailable(); }, "a video to load");
        ads.ShowRewardedAd(VideoSpot::Revive, [&](AdPlacement, bool earned) {
            // The answer must come after the overlay has let the game go on, so that the code
            // receiving it runs in an unpaused app.
            EXPECT_FALSE(App().IsPaused());
            rewards.push_back(earned);
        });
        driver.TapWhenReady(button);
        driver.Step();
    }
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_THAT(driver.Device().eventLog.TakeLines(),
                ElementsAre("event RV_Started Placement=Revive", "event RV_Started Placement=Revive",
                            "event RV_Completed Placement=Revive", "property RV_Count value=1"));
}

TEST_F(ServicesJourney, AKillBeforeTheStoreAnswersKeepsOnlyAConfirmedPurchase) {
    // Fetches the service at each call, because a kill ends the one from before.
    const auto readyStore = [this]() -> IAPController& {
        IAPController& store = *Core::GetService<IAPController>();
        driver.WaitUntil([&] { return store.IsInitialized(); }, "the store");
        return store;
    };
    // The unconfirmed pass comes first. A confirmed purchase stays unclaimed, and would make the
    // other pass find one as well.
    for (const bool confirms : {false, true}) {
        IAPController& store = readyStore();
        // The store keeps its answer to itself, so the kill falls between the player's decision
        // and the game's hearing of it. The callback therefore fails the test if it is ever
        // called.
        driver.Device().Store().silent = true;
        store.Purchase("pack_1", "Shop", [](StoreResult, const StoreProduct*) { FAIL() << "the store answered"; });
        driver.WaitUntil([] { return OnScreen::CanTap("CONFIRM"); }, "the sheet");
        if (confirms) driver.Tap("CONFIRM");

        driver.Kill();
        // The store has to speak again before the services can report that they are ready.
        driver.Device().Store().silent = false;
        EXPECT_EQ(readyStore().HasUnclaimedProducts(), confirms);
    }
}

} // namespace
