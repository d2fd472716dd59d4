// A player sets the device's clock ahead, restarts, plays, then sets it back and restarts: the trusted clock follows
// the device's at such a start, so everything saved meanwhile lies in the future.
#include <gtest/gtest.h>

#include "driver/arena.h"
#include "driver/driver.h"
#include "driver/lessons.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/shop/shop_controller.h"
#include "engine/records/json.h"
#include "engine/time/device_time.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "modes/arena/event_game_mode.h"
#include "screens/deals/daily_deals.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"

namespace {

using DealState = UI_DailyDealEntry::DealState;

constexpr std::int64_t daysAhead = 90;

class ClockSetBackJourney : public testing::Test {
protected:
    static GameController& Game() { return *GameController::Current(); }
    static ShopController& Shop() { return *Game().shop; }
    static UI_ShopDailyDeals& Deals() { return *Game().uiController->Shop().dailyDeals; }
    static BattlePassController& Pass() { return *Game().battlePass; }
    static DateTime Now() { return GameController::CurrentTimeUtc(); }

    void MoveClock(std::int64_t days) {
        driver.Device().Clock().utc += days * TimeSpan::ticksPerDay;
        driver.Restart();
        EnterShopPastLessons(driver);
    }

    // The first position whose deal costs coins and is still for sale.
    static int CoinDeal() {
        const auto& deals = Shop().DailyDeals();
        for (int i = 0; i < std::ssize(deals); ++i) {
            if (deals[i] && !deals[i]->purchased && deals[i]->definition.currency == CurrencyUsed::MediumCurrency &&
                deals[i]->definition.price > 0) {
                return i;
            }
        }
        throw std::runtime_error("no deal for coins");
    }

    Driver driver;
};

TEST_F(ClockSetBackJourney, TheDealsMadeAheadStayAndCanBeBoughtWithinTheDay) {
    driver.Launch();
    MoveClock(daysAhead);
    Game().currencies->MediumCurrency().Gain(1'000'000, "Test");
    const int bought = CoinDeal();
    driver.Tap(Deals().deals.at(bought)->buyButton->GetNode());
    driver.Wait(1);
    ASSERT_TRUE(Shop().DailyDeals().at(bought)->purchased);
    const std::string madeAhead = ToJson(Shop().DailyDeals());
    const int passLevel = Pass().MilestonesCompleted();
    Pass().GainExperience(Pass().ExperienceNeeded());
    const std::string passAhead = ToJson(Pass().Milestones());
    Game().SaveData();

    MoveClock(-daysAhead);
    // Same deals, same one sold; the window began at today's midnight, so new deals come within a day.
    EXPECT_EQ(ToJson(Shop().DailyDeals()), madeAhead);
    EXPECT_EQ(Deals().deals.at(bought)->State(), DealState::Sold);
    EXPECT_GT(Shop().DailyDealsEndTime(), Now());
    EXPECT_LE(Shop().DailyDealsEndTime(), DeviceTime::ToUtc(GameController::LocalMidnight().AddDays(1)));
    EXPECT_LE(Shop().NextRvRerollDailyDeals() - Now(), TimeSpan::FromDays(1));
    EXPECT_TRUE(Shop().IsGiftBoxReady() || Shop().NextShopGiftBoxTime() - Now() <= TimeSpan::FromDays(1));

    const int other = CoinDeal();
    const std::int64_t coins = Game().currencies->MediumCurrency().Current();
    ASSERT_EQ(Deals().deals.at(other)->State(), DealState::ForSale);
    driver.Tap(Deals().deals.at(other)->buyButton->GetNode());
    driver.Wait(1);
    EXPECT_LT(Game().currencies->MediumCurrency().Current(), coins);
    EXPECT_EQ(Deals().deals.at(other)->State(), DealState::Sold);

    // The season goes on from today with what was earned ahead, rather than being ended as over.
    EXPECT_TRUE(Pass().IsSeasonActive());
    EXPECT_EQ(Pass().StartTime(), DeviceTime::ToUtc(GameController::LocalMidnight()));
    EXPECT_EQ(ToJson(Pass().Milestones()), passAhead);
    EXPECT_GE(Pass().MilestonesCompleted(), passLevel);
}

// The trusted clock steps back while the shop is open: the deals on show stay for sale, and are sold when tapped.
TEST_F(ClockSetBackJourney, ADealOnShowCanBeBoughtAfterTheClockGoesBackWhileTheGameRuns) {
    driver.Launch();
    EnterShopPastLessons(driver);
    Game().currencies->MediumCurrency().Gain(1'000'000, "Test");
    driver.Device().Clock().utc -= 2 * TimeSpan::ticksPerDay;
    driver.Wait(0.5f);
    const int deal = CoinDeal();
    ASSERT_EQ(Deals().deals.at(deal)->State(), DealState::ForSale);
    const std::int64_t coins = Game().currencies->MediumCurrency().Current();
    driver.Tap(Deals().deals.at(deal)->buyButton->GetNode());
    driver.Wait(1);
    EXPECT_LT(Game().currencies->MediumCurrency().Current(), coins);
    EXPECT_EQ(Deals().deals.at(deal)->State(), DealState::Sold);
    EXPECT_GT(Shop().DailyDealsEndTime(), Now());
    EXPECT_LE(Shop().DailyDealsEndTime(), DeviceTime::ToUtc(GameController::LocalMidnight().AddDays(1)));
}

// In the menu a season taken as over is ended: one that began today must not end because the clock stepped back.
TEST_F(ClockSetBackJourney, TheSeasonGoesOnAfterTheClockGoesBackWhileTheGameRuns) {
    driver.Launch();
    EnterShopPastLessons(driver);
    Pass().GainExperience(Pass().ExperienceNeeded());
    const std::string milestones = ToJson(Pass().Milestones());
    driver.Device().Clock().utc -= 2 * TimeSpan::ticksPerDay;
    driver.Wait(1);
    EXPECT_TRUE(Pass().IsSeasonActive());
    EXPECT_EQ(Pass().StartTime(), DeviceTime::ToUtc(GameController::LocalMidnight()));
    EXPECT_EQ(ToJson(Pass().Milestones()), milestones);
}

// An event made on a clock set ahead keeps its times once the clock is set right: it shows as it stands, its rivals
// play none of their sessions until the clock reaches them again, and from there they score within the day.
TEST_F(ClockSetBackJourney, TheRivalsOfAnEventMadeAheadWaitForItsTimesAndThenScoreWithinTheDay) {
    driver.Launch();
    driver.WaitForGame();
    driver.Device().Clock().utc += daysAhead * TimeSpan::ticksPerDay;
    EnterArena(driver); // the first event is made on the clock ahead, and its rivals play there for a while
    const auto arena = [] { return Game().GameMode().eventGameMode.Get(); };
    driver.Wait(2 * arena()->Settings().contestantUpdateInterval);
    Game().SaveData();
    const DateTime start = arena()->Level().StartTime();
    const DateTime end = arena()->Level().EndTime();

    driver.Device().Clock().utc -= daysAhead * TimeSpan::ticksPerDay;
    driver.Restart();
    driver.WaitForGame();
    driver.Tap("Events");
    driver.Wait(1);
    const auto scores = [&] {
        std::vector<float> all;
        for (const EventMode::Contestant& rival : arena()->Level().Contestants())
            if (!rival.isPlayer) all.push_back(rival.score);
        return all;
    };
    const std::vector<float> before = scores();
    ASSERT_EQ(before.size(), 49u);
    ASSERT_TRUE(arena()->Level().IsActive());
    EXPECT_EQ(arena()->Level().StartTime(), start);
    EXPECT_EQ(arena()->Level().EndTime(), end);

    driver.AdvanceClock(20);
    driver.Wait(arena()->Settings().contestantUpdateInterval + 1);
    EXPECT_EQ(scores(), before) << "no session of the rivals has come round again";

    driver.AdvanceClock(static_cast<float>(daysAhead * 24 - 20)); // set right, at the moment they were left
    driver.AdvanceClock(20);
    driver.Wait(arena()->Settings().contestantUpdateInterval + 1);
    ASSERT_FALSE(arena()->Level().IsCompleted());
    EXPECT_EQ(arena()->Level().EndTime(), end);
    const std::vector<float> after = scores();
    int scored = 0;
    for (std::size_t i = 0; i < before.size(); ++i) scored += after[i] != before[i] ? 1 : 0;
    // Each rival plays at least once a day; one that loses at no points has nothing to lose.
    EXPECT_GE(scored, 25) << "of 49 rivals";
}

} // namespace
