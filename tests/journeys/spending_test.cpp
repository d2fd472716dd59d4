// The player who buys nothing spends what it earns as a player does, through the screens: coins on the heroes of its
// team in the collection, and on the shop's daily deals.
#include <gmock/gmock.h>

#include "battle/team/team_setup_controller.h"
#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/player.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_screen.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

using enum CardID;

class SpendingJourney : public testing::Test {
protected:
    SpendingJourney() {
        driver.Launch();
        driver.WaitForGame();
        CompleteAllLessons(*Game().tutorial);
        driver.Restart();
        driver.WaitForGame();
        Game().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    static GameController& Game() { return *GameController::Current(); }
    static CardsController& Cards() { return *Game().cards->cardsController; }
    static auto& Coins() { return Game().currencies->MediumCurrency(); }

    static std::int64_t Price(CardID id, int level) {
        return Game().GameSettings().cardSystem->GetUpgradeCost(Card::GetRarity(id), level).cost.ToInt();
    }
    // Copies enough to go up that many levels from the first.
    static void GiveCopies(CardID id, int levels) {
        int copies = 0;
        for (int level = 1; level <= levels; ++level) {
            copies += Game().GameSettings().cardSystem->GetUpgradeCost(Card::GetRarity(id), level).cardsNeeded;
        }
        Game().cards->collection->AddCard(id, copies);
        Game().cards->collection->SetUnlockSeen(id);
    }

    Driver driver;
};

TEST_F(SpendingJourney, CoinsGoOnTheTeamsHeroesAndNotOnThoseLeftOut) {
    // Every common slot is taken, so a new common stays out of the team.
    const CardID fielded = Game().teamSetupController->ActiveTeamCard().commons.at(0).CardID;
    ASSERT_TRUE(Game().teamSetupController->IsCardInDeck(fielded));
    Game().cards->collection->AddCard(C_Ninja, 1);
    ASSERT_FALSE(Game().teamSetupController->IsCardInDeck(C_Ninja));
    UnitCard& ours = *Cards().GetUnitCard(fielded);
    UnitCard& outside = *Cards().GetUnitCard(C_Ninja);
    ASSERT_EQ(ours.Level(), 1);
    GiveCopies(fielded, 2);
    GiveCopies(C_Ninja, 1);
    // Enough for all three upgrades: were the hero outside the team a choice, its lower level would go first.
    const std::int64_t spent = Price(fielded, 1) + Price(fielded, 2);
    ASSERT_TRUE(Coins().Gain(spent + Price(C_Ninja, 1) - Coins().Current(), "Test"));
    const std::int64_t coins = Coins().Current();

    Player player(driver);
    ASSERT_TRUE(player.PlayUntil([&] { return ours.Level() == 3; }, 120));
    EXPECT_EQ(outside.Level(), 1);
    EXPECT_EQ(Coins().Current(), coins - spent);
    EXPECT_EQ(player.Figures().upgrades, 2);
}

// Coins spent on heroes outside the team would be missed at the team's next upgrade.
TEST_F(SpendingJourney, TheDailyDealsSoldForCoinsAreBoughtUnlessTheyBringCardsOfOtherHeroes) {
    const auto& deals = Game().shop->DailyDeals();
    const auto forCoins = [&](bool ofTheTeam) {
        return std::ranges::count_if(deals, [&](const auto& deal) {
            if (!deal || deal->purchased || deal->definition.currency != CurrencyUsed::MediumCurrency) return false;
            const CardID card = deal->definition.reward.CardID();
            return (card == CardID::INVALID || Game().teamSetupController->IsCardInDeck(card)) == ofTheTeam;
        });
    };
    ASSERT_GT(forCoins(true), 0);
    ASSERT_GT(forCoins(false), 0);
    const auto others = forCoins(false);
    ASSERT_TRUE(Coins().Gain(100000, "Test"));
    Game().lootboxes->DelayOpening(LootboxHolder::Scripted, true); // the chests bought wait, and cover nothing
    driver.Tap("Shop");
    driver.Wait(1.5f);

    Player player(driver);
    EXPECT_TRUE(player.PlayUntil([&] { return forCoins(true) == 0; }, 120));
    EXPECT_EQ(forCoins(false), others);
}

TEST_F(SpendingJourney, GemsEnoughForTheKingChestBuyIt) {
    auto& gems = Game().currencies->HardCurrency();
    ASSERT_TRUE(gems.Gain(1000, "Test"));
    const std::int64_t before = gems.Current();
    Game().lootboxes->DelayOpening(LootboxHolder::Scripted, true);
    driver.Tap("Shop");
    driver.Wait(1.5f);

    Player player(driver);
    EXPECT_TRUE(player.PlayUntil([&] { return gems.Current() < before; }, 120));
}

// Gems for many chests buy one, and then a run starts: a player who opened chests for as long as they lasted would
// never get back to the stages.
TEST_F(SpendingJourney, GemsForManyChestsBuyOneBeforeTheNextRun) {
    auto& gems = Game().currencies->HardCurrency();
    ASSERT_TRUE(gems.Gain(20000, "Test"));
    const std::int64_t before = gems.Current();
    Game().lootboxes->DelayOpening(LootboxHolder::Scripted, true);
    driver.Tap("Shop");
    driver.Wait(1.5f);
    const int price = Game().uiController->mainMenu->shopMenu->lootboxes->lootboxKingItem->Item()->price;
    ASSERT_LT(3 * price, before);

    Player player(driver);
    const GameModeController& modes = Game().GameMode();
    EXPECT_TRUE(player.PlayUntil([&] { return modes.CampaignActive() && !modes.IsInMenu(); }, 120));
    EXPECT_EQ(before - gems.Current(), price);
}

// A lost run that earned nothing has no reward to claim, and its results page goes only some time after the tap that
// closes it: the shop is still visited before the next stage starts.
TEST_F(SpendingJourney, TheShopIsVisitedAfterARunWhoseResultsAreTappedAway) {
    auto& gems = Game().currencies->HardCurrency();
    ASSERT_TRUE(gems.Gain(1000, "Test"));
    const std::int64_t before = gems.Current();
    Game().lootboxes->DelayOpening(LootboxHolder::Scripted, true);
    Game().uiController->uiPages->OpenBattleResultsPage(true);
    driver.Wait(1);

    Player player(driver);
    const GameModeController& modes = Game().GameMode();
    player.PlayUntil([&] { return gems.Current() < before || (modes.CampaignActive() && !modes.IsInMenu()); }, 120);
    EXPECT_LT(gems.Current(), before);
    EXPECT_EQ(player.Figures().runs, 1);
    EXPECT_EQ(player.Figures().wins, 0);
}

} // namespace
