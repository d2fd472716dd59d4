/*
 * Runs the game against a simulated platform and compares the lines that arrive in its event,
 * product, attribution and crash logs. Reports are caused either by playing, as when a wallet
 * spends, or by calling GameEvents directly. Because the launch itself reports, a test that
 * expects an exact list has to empty the logs before the call it examines.
 */
#include "game/analytics/game_analytics.h"

#include "framework/logging/dev_log.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameAnalyticsTest : public GameTest {
protected:
    // Empties the event and product logs before handing out the sender, so that lines from the
    // launch don't count. Calling it again in a test would also drop lines not yet read.
    GameEvents& Events() {
        platform.eventLog.reports.clear();
        platform.productLog.reports.clear();
        return game->GameAnalytics().Events();
    }
};

class AnalyticsSampling : public GameTest {
    // Leaves the launch to the test, which has to serve its remote settings first.
    void SetUp() override {}
};

TEST_F(AnalyticsSampling, AnInstallThatWasNotDrawnNeverSendsAnything) {
    platform.RemoteConfig().served["analytics_tracking_settings"] = R"({"remoteSettings": {"trackingPercentage": 0}})";
    Launch();
    // The second start no longer receives the 0 percent setting, so its silence must come from
    // what the first one stored.
    platform.RemoteConfig().served.clear();
    Relaunch();
    game->HardCurrency().Gain(5, "Test");
    game->GameAnalytics().Properties().IncrementLootBoxesOpened();
    Run(1);
    for (const auto* log : {&platform.eventLog, &platform.productLog, &platform.attributionLog}) {
        EXPECT_THAT(log->reports, IsEmpty());
    }

    Relaunch();
    // Counting goes on although nothing is sent: the opened box and the second played are saved
    // and come back after another start.
    EXPECT_EQ(game->GameAnalytics().Properties().NumLootBoxesOpened, 1);
    EXPECT_NEAR(game->GameAnalytics().StandardProperties().SecondsPlayed, 1, 0.1);
}

TEST_F(GameAnalyticsTest, TheGameReportsItsStartItsWalletsAndItsErrors) {
    EXPECT_THAT(platform.eventLog.TakeLines(), Contains("property Start_Version value=" + platform.identity.version));

    game->HardCurrency().Gain(50, "Test");
    platform.eventLog.reports.clear();
    game->HardCurrency().Spend(20, "Revive");
    game->GameAnalytics().Properties().SetCurrency(RewardType::Lootbox, 1, 1);
    // Other lines may arrive too, hence the superset. Gaining 50 and spending 20 leaves 30, and
    // only the 20 counts as spent.
    EXPECT_THAT(platform.eventLog.TakeLines(), testing::IsSupersetOf({"event Hard_Currency_Spent Placement=Revive",
                                                                      "property Current_HardCurrency value=30",
                                                                      "property Spent_HardCurrency value=20"}));

    DevLog::LogError("Test", "it broke");
    EXPECT_THAT(platform.crashLog.TakeLines(), ElementsAre(testing::HasSubstr("key.Signature=Skirmvale")));
    TakeLoggedErrors();
}

TEST_F(GameAnalyticsTest, ALostRunListsItsPawnsByFallingLevelAndItsDeckByRarity) {
    const auto legendary = static_cast<CardID>(CardRelatives::IDS_BASE_LEGENDARY);
    // The first three numbers count pawns per star level; the pairs hold a level and a card.
    const GameEvents::Pawns pawns{{2, 1, 1},
                                  {{2, CardID::C_Knight}, {5, CardID::C_Rogue}, {3, legendary}, {5, CardID::C_Wizard}}};
    // World and stage go in as 1 and 2 and are reported one higher. Pawns are sorted by falling
    // level, with the two of level 5 in the order given, and each rarity numbers its own, so L_1
    // stands between C_2 and C_3. The deck is numbered in the same way.
    Events().SendRunLostEvent({1, 2, {CardID::C_Knight, CardID::C_Rogue, legendary}}, {1.5f, 4}, pawns, 7);
    EXPECT_THAT(
        platform.eventLog.TakeLines(),
        ElementsAre(Format("event Run_Lost Total_Battles=7 World=2 Stage=3 Player_Power_Level=1.5 "
                           "Enemy_Power_Level=4 Star_Level_1=2 Star_Level_2=1 Star_Level_3=1 "
                           "C_1_Name=C_Rogue C_1_Level=5 C_2_Name=C_Wizard C_2_Level=5 L_1_Name={0} L_1_Level=3 "
                           "C_3_Name=C_Knight C_3_Level=2 DeckC1=C_Knight DeckC2=C_Rogue DeckL1={0}",
                           legendary)));

    // Without pawns the three star counts are still sent, as 0, and no pawn entries follow.
    Events().SendEventBattleWonEvent({1000, 900, LevelTypeId::Campaign_Modern}, {});
    EXPECT_THAT(platform.eventLog.TakeLines(),
                ElementsAre("event EventBattle_Won Player_Rating=1000 Enemy_Rating=900 EventID=Campaign_Modern "
                            "Star_Level_1=0 Star_Level_2=0 Star_Level_3=0"));
}

TEST_F(GameAnalyticsTest, ADailyDealGoesToOnePlatformAndNamesItsReward) {
    GameEvents& events = Events();
    events.SendDailyDealBoughtEvent({"Free", RewardType::Card, 4, CardID::C_Rogue});
    // Without a card, the Card and Rarity fields are left out, and a lootbox goes out under the
    // reward name Invalid.
    events.SendDailyDealBoughtEvent({.type = "Free", .reward = RewardType::Lootbox, .amount = 1});
    events.SendDailyDealBoughtEvent({"Free", RewardType::Currency_Hard, 9});
    EXPECT_THAT(platform.eventLog.reports, IsEmpty());
    EXPECT_THAT(platform.productLog.TakeLines(),
                ElementsAre("event Daily_Deal_Bought Type=Free Amount=4 Card=C_Rogue Rarity=Common Reward=Card",
                            "event Daily_Deal_Bought Type=Free Amount=1 Reward=Invalid",
                            "event Daily_Deal_Bought Type=Free Amount=9 Reward=Currency_Hard"));
}

} // namespace
