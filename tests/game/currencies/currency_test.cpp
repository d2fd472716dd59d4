/*
 * Drives the wallets of a running game through gains and spends, and checks the balances, the
 * listener calls, the text they show and what a new start brings back.
 */
#include "game/currencies/currency.h"

#include "game/game_test.h"

using testing::ElementsAre;
using WalletTest = GameTest;

TEST_F(WalletTest, RefusesEmptyAmountsAndOverdrafts) {
    MediumCurrency& coins = game->MediumCurrency();
    std::vector<std::int64_t> heard;
    coins.onCurrencyGained.AddListener([&](std::int64_t amount) { heard.push_back(amount); });
    coins.onCurrencySpent.AddListener([&](std::int64_t amount) { heard.push_back(-amount); });

    EXPECT_TRUE(coins.Gain(100, "test"));
    // Both calls refuse zero and negative amounts without telling the listeners, so `heard` ends
    // with just 100 and -100.
    for (const int amount : {0, -5}) EXPECT_FALSE(coins.Gain(amount, "test") || coins.Spend(amount, "test"));
    EXPECT_FALSE(coins.Spend(101, "test"));
    EXPECT_TRUE(coins.Spend(100, "test"));

    EXPECT_THAT(heard, ElementsAre(100, -100));
    EXPECT_EQ(coins.Current(), 0);
    EXPECT_EQ(coins.Spent(), 100);
    EXPECT_EQ(game->HardCurrency().Spent(), 0);
}

TEST_F(WalletTest, RefreshesItsTextOnceAFrame) {
    Step();
    std::vector<std::string> texts;
    game->HardCurrency().onStringUpdate.AddListener([&](const std::string& text) { texts.push_back(text); });
    game->HardCurrency().Gain(123'000, "test");
    game->HardCurrency().Gain(456, "test");
    // Both gains fall before the same frame, so two frames bring one text with the sum: 123,000 +
    // 456.
    Step(2);
    EXPECT_THAT(texts, ElementsAre("123,456"));
}

TEST_F(WalletTest, ABalanceNeverWrapsRound) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    game->HardCurrency().Gain(most, "test");
    game->HardCurrency().Gain(5, "test");
    Relaunch();
    EXPECT_EQ(game->HardCurrency().Current(), most);
}

TEST_F(WalletTest, ASaveMadeByAListenerHoldsTheNewBalance) {
    Root().SaveData();
    // `Kill` gives no chance to save, so the 5 can only come from this save: the balance must
    // change before the listeners are called.
    game->HardCurrency().onCurrencyGained.AddListener([] { Root().SaveData(); });
    game->HardCurrency().Gain(5, "test");
    Kill();
    EXPECT_EQ(game->HardCurrency().Current(), 5);
}
