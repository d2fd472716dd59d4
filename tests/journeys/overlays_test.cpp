#include "app/overlays/overlays.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/scene/node.h"

using testing::ElementsAre;

namespace {

// Stands for the game behind an overlay.
class Bystander : public Component {
public:
    std::vector<std::string> heard;
    int steps = 0;

private:
    void OnEnabled() override { StartSequence(Count()); }
    void OnUpdate() override { ++steps; }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { heard.emplace_back(focused ? "focus" : "blur"); }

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
    Time::SetScale(0);
    PlayVideo();
    const int steps = game->steps;
    const double now = Time::UnscaledNow();
    driver.Wait(2);
    driver.Background();
    EXPECT_FALSE(OnScreen::CanTap("CONTINUE"));
    driver.TapWhenReady("CONTINUE", SampleVideos::length);
    EXPECT_EQ(game->steps, steps);
    EXPECT_EQ(Time::UnscaledNow(), now);

    driver.Step();
    EXPECT_THAT(game->heard, ElementsAre("blur", "pause", "reward", "resume", "focus", "hidden"));
    EXPECT_GT(game->steps, steps);
}

TEST_F(OverlayJourney, ASkippedVideoEarnsNothing) {
    PlayVideo();
    driver.Tap("SKIP");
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
    EXPECT_THAT(store.Owned(), ElementsAre("pack"));
    EXPECT_FALSE(App().IsPaused());
}

} // namespace
