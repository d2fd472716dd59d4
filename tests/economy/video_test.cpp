/*
 * Checks when a reward video pays, what the waiting overlay does when no answer comes, and how
 * cooldowns and counters in the ad state behave after a restart or with extreme saved values. The
 * fixture sets the test platform's answer, starts a free-box video and counts the rewards earned,
 * while the tests move time on and look at the overlay.
 */
#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/ads/wait_for_ad.h"
#include "economy/economy_test.h"
#include "game/run/game_mode_controller.h"

namespace {

class VideoTest : public EconomyTest {
protected:
    GameAdController& Ads() { return game->GameAds(); }
    WaitForAd& Overlay() { return *Ads().waitForAd; }

    void Watch(Decision decision) {
        platform.Videos().decision = decision;
        Ads().StartFreeLootboxRV([this](AdPlacement, bool earned) { rewards += earned ? 1 : 0; });
    }

    int rewards = 0;
};

TEST_F(VideoTest, OnlyAFinishedVideoEarnsItsReward) {
    for (const Decision decision : {Decision::Accept, Decision::Decline}) {
        Run(0.5f);
        Watch(decision);
        EXPECT_TRUE(Overlay().IsVisible());
        Run(1.5f);
        EXPECT_FALSE(Overlay().IsActiveAndEnabled());
        // The total stays at 1 through both passes: the accepted video adds one, and the declined
        // one calls back without earning.
        EXPECT_EQ(rewards, 1);
    }
    EXPECT_THAT(platform.Videos().shownPlacements, testing::ElementsAre("FreeLootbox", "FreeLootbox"));
    const std::vector<std::string> events = platform.productLog.TakeLines();
    const auto count = [&](const std::string& name) {
        return std::ranges::count_if(events,
                                     [&](const std::string& line) { return line.starts_with("event " + name); });
    };
    EXPECT_EQ(count("RV_Started"), 2);
    EXPECT_EQ(count("RV_Completed"), 1);
}

TEST_F(VideoTest, AFailureShowsItsReasonAndClearsEvenWhenRetriedDuringTheFade) {
    platform.Videos().silent = true;
    Relaunch();
    int reasons = 0;
    Overlay().onShowAdFailedForcedScreen.AddListener([&](const std::string& text) { reasons += text.empty() ? 0 : 1; });
    Run(0.5f);
    // Each attempt must show one reason of its own. The second starts right after the overlay
    // turns invisible, so leftovers of the first fade could still hide it or swallow its reason.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Watch(Decision::Accept);
        Run(2);
        EXPECT_TRUE(Overlay().IsVisible() && Overlay().IsActiveAndEnabled());
        EXPECT_EQ(reasons, attempt);
        Run(0.8f);
        EXPECT_FALSE(Overlay().IsVisible());
    }
    EXPECT_EQ(rewards, 0);
    TakeLoggedErrors();
}

TEST_F(VideoTest, AnUnansweredWaitFailsAndCallsItsFirstFallBack) {
    int fallBacks = 0;
    Overlay().Show([&] { ++fallBacks; });
    Run(Overlay().lengthWait - 0.1f);
    // Comes 0.1 before the first wait runs out and brings no fall-back. The callback of the first
    // Show has to survive this and run exactly once.
    Overlay().Show({});
    EXPECT_FALSE(Overlay().Failed());
    Run(Overlay().lengthShowFailed + 1.3f);
    EXPECT_EQ(fallBacks, 1);
    EXPECT_FALSE(Overlay().IsActiveAndEnabled());
}

TEST_F(VideoTest, ABattleVideoStartsItsOwnCooldownAndTheSharedOne) {
    EXPECT_TRUE(Ads().CanReRollAllRV());
    Ads().UpdateReRollCharacterAllCooldown();
    EXPECT_FALSE(Ads().CanShowBattleRv());
    Relaunch();
    // One minute after the video the shared cooldown is over and the reroll's own is not; at three
    // minutes in all, both are. The Relaunch shows that they are kept in the save.
    PassHours(1.0 / 60);
    EXPECT_TRUE(Ads().CanShowBattleRv());
    EXPECT_FALSE(Ads().CanReRollAllRV());
    PassHours(2.0 / 60);
    EXPECT_TRUE(Ads().CanReRollAllRV());
}

TEST_F(VideoTest, APlayTimeTooLongForAnIntStillCountsAsPlayed) {
    // Far more seconds than an int holds, and converting such a float to int is undefined in C++.
    KillWithSaved<GameAdState>("GameAdController", [](GameAdState& saved) { saved.secondsPlayed = 1.5e17f; });
    EXPECT_TRUE(Ads().MinPlayTimeAchieved());
}

// A damaged save may hold the largest int in the counts of rerolls and of battles since the last extra star: counting
// on stops there, and never wraps to a negative count that would hold the extra star back for good.
TEST_F(VideoTest, CountsAtTheLimitOfAnIntStayThere) {
    KillWithSaved<GameAdState>(GameAdController::SAVE_GameAdController, [](GameAdState& saved) {
        saved.characterRerollCount = saved.characterRerollAllCount = saved.battlesSinceLastExtraStar = INT_MAX;
    });
    Ads().RerollCharacterCompleted();
    Ads().RerollCharacterAllCompleted();
    Ads().IncrementExtraStarBattleCount();
    const GameAdState& counts = Ads().State();
    EXPECT_EQ(counts.characterRerollCount, INT_MAX);
    EXPECT_EQ(counts.characterRerollAllCount, INT_MAX);
    EXPECT_EQ(counts.battlesSinceLastExtraStar, INT_MAX);
    EXPECT_TRUE(Ads().ExtraStarBattleCountPassed());
}

TEST(ExtraStarChances, TheHighestThresholdThatIsReachedApplies) {
    GameAdSettingsData::ExtraStar extraStar;
    extraStar.settings = {{Percentage(10)}, {Percentage(30)}, {Percentage(20)}};
    // The thresholds are out of order on purpose of the check: 0.25 reaches 10% and 20%, so the
    // entry at index 2 wins, and 0.35 reaches all three, so 30% at index 1 does. 0.05 reaches
    // none.
    EXPECT_EQ(extraStar.GetExtraStarChance(0.25f), &extraStar.settings[2]);
    EXPECT_EQ(extraStar.GetExtraStarChance(0.35f), &extraStar.settings[1]);
    EXPECT_FALSE(extraStar.CanGiveExtraStar(0.05f));
}

} // namespace
