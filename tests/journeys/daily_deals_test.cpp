/*
 * Tests the shop's daily deals through a launched game. The fixture starts the game and enters the
 * shop; the tests then arrange wallets, a save or art settings, act by taps or direct calls, let
 * frames pass, and compare the entries on screen with the shop's data. Entries and deals share one
 * index, so a position found in one list is used in the other. Entries belong to the running game,
 * so only that index is carried over a restart.
 */
#include "screens/deals/daily_deals.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/shop/shop_controller.h"
#include "engine/text/text.h"
#include "framework/storage/base_save_controller.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/lootbox_art.h"
#include "game/settings/game_settings.h"
#include "screens/cards/card_ui.h"
#include "screens/deals/daily_deal_art.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/shell/ui_controller.h"

namespace {

using DealState = UI_DailyDealEntry::DealState;

class DailyDealsJourney : public testing::Test {
protected:
    DailyDealsJourney() {
        driver.Launch();
        EnterShopPastLessons(driver);
    }

    // Looked up anew at each call, so the helpers built on it also reach the game that runs after
    // a restart. A game must be running, as the pointer is not checked.
    static GameController& Game() { return *GameController::Current(); }
    static UI_Shop& Shop() { return Game().uiController->Shop(); }
    static UI_ShopDailyDeals& Deals() { return *Shop().dailyDeals; }
    static auto& Coins() { return Shop().MediumCurrency(); }
    static auto& Gems() { return Shop().HardCurrency(); }
    static bool CanTap(Node& node) { return OnScreen::Aim(node).position.has_value(); }

    // Moves only the difference: from 100 to 5 it spends 95, and an equal amount changes nothing.
    // A failed ASSERT_TRUE leaves this helper but not the test that called it.
    static void SetWallet(auto& wallet, std::int64_t amount) {
        if (wallet.Current() > amount) {
            ASSERT_TRUE(wallet.Spend(wallet.Current() - amount, "Test"));
        } else if (wallet.Current() < amount) {
            ASSERT_TRUE(wallet.Gain(amount - wallet.Current(), "Test"));
        }
    }

    // The first deal with a price in coins.
    static UI_DailyDealEntry& CoinDeal() {
        const auto& deals = Shop().Shop().DailyDeals();
        for (std::size_t i = 0; i < deals.size(); ++i) {
            // The slot is tested first because it may hold no deal; free deals are passed over,
            // since paying for them would prove nothing.
            if (deals[i] && deals[i]->definition.currency == CurrencyUsed::MediumCurrency &&
                deals[i]->definition.price > 0) {
                return *Deals().deals.at(i);
            }
        }
        // A reference cannot stand for "none found", so the search throws, which GoogleTest
        // reports as a failure of the running test.
        throw std::runtime_error("no deal for coins");
    }

    Driver driver;
};

TEST_F(DailyDealsJourney, ADealIsPaidOnceAndShowsSoldAfterARestart) {
    UI_DailyDealEntry& deal = CoinDeal();
    const std::int64_t price = deal.TotalPrice();
    // The 5 extra coins show the exact charge: at a price of 200 the wallet starts at 205 and must
    // end at 5.
    SetWallet(Coins(), price + 5);
    driver.Wait(0.2f);
    ASSERT_EQ(deal.State(), DealState::ForSale);
    ASSERT_TRUE(CanTap(deal.buyButton->GetNode()));
    driver.Tap(deal.buyButton->GetNode());
    deal.Buy(); // a late second tap
    driver.Wait(1);
    EXPECT_EQ(Coins().Current(), 5);
    EXPECT_EQ(deal.State(), DealState::Sold);
    EXPECT_TRUE(deal.soldSign->IsActiveInHierarchy());
    EXPECT_EQ(deal.soldButton->GetText(), "Sold");
    EXPECT_FALSE(deal.buyButton->GetNode().IsActiveInHierarchy());

    // Copied out because the entry itself does not outlive the restart.
    const int position = deal.index;
    driver.Restart();
    driver.WaitForGame();
    Game().GameMode().SetRunState(RunState::Menu);
    driver.Wait(1);
    driver.Tap("Shop");
    driver.Wait(1.5f);
    // Neither the deal nor the wallet is set again after the restart, so both values must come
    // from what was stored.
    EXPECT_EQ(Deals().deals.at(position)->State(), DealState::Sold);
    EXPECT_EQ(Coins().Current(), 5);
}

TEST_F(DailyDealsJourney, ADealOutOfReachLeadsToTheCoinsAndBecomesBuyableOnceTheyArePaid) {
    UI_DailyDealEntry& deal = CoinDeal();
    const std::int64_t price = deal.TotalPrice();
    SetWallet(Coins(), 0);
    // With no coins the deal is out of reach, while the gems are there to pay for a coin pack
    // later.
    SetWallet(Gems(), 5000);
    driver.Wait(0.2f);
    ASSERT_EQ(deal.State(), DealState::CannotAfford);
    EXPECT_FALSE(deal.buyButton->GetNode().IsActiveInHierarchy());
    driver.Tap(deal.buyButtonUnavailable->GetNode());
    driver.Wait(1.5f);
    EXPECT_EQ(Coins().Current(), 0);
    // None means that the scroll to the coins is no longer pending; the balance above shows that
    // the tap bought nothing.
    EXPECT_EQ(Shop().SectionToGoTo(), UI_Shop::Section::None);

    // The coin packs are in view: the largest one pays for the deal.
    Node* largest = nullptr;
    // Starts at the second child and skips children that are not packs. Each pack found replaces
    // the one before, so the last in order counts as the largest.
    for (int i = 1; i < Shop().mediumCurrency->contentHolder->ChildCount(); ++i) {
        if (auto* pack = Shop().mediumCurrency->contentHolder->Child(i).Get<ShopCoinUI>())
            largest = &pack->buyButton->GetNode();
    }
    ASSERT_NE(largest, nullptr);
    ASSERT_TRUE(CanTap(*largest));
    driver.Tap(*largest);
    driver.Wait(1);
    ASSERT_GE(Coins().Current(), price);
    // Without reopening the shop, the deal is for sale again.
    EXPECT_EQ(deal.State(), DealState::ForSale);

    // The tap on the unavailable button moved the view to the coin packs, so the deal has to be
    // brought back before it can be tapped.
    Shop().SetScrollToSection(UI_Shop::Section::DailyDeals, true);
    driver.Wait(1);
    // Read again because the pack's size is not known here: with 1200 coins and a price of 300,
    // 900 must remain.
    const std::int64_t coins = Coins().Current();
    driver.Tap(deal.buyButton->GetNode());
    driver.Wait(1);
    EXPECT_EQ(Coins().Current(), coins - price);
    EXPECT_EQ(deal.State(), DealState::Sold);
}

// A damaged save may hold a price below nothing, which no wallet can pay: the shop refuses that deal, and the bot
// leaves it until its next run rather than tapping it for ever as if each tap were a purchase.
TEST_F(DailyDealsJourney, TheBotLeavesTheDealsThatTheShopRefuses) {
    const int refused = CoinDeal().index;
    // Saving first puts the present deals into the save, so that the object read back differs from
    // them in nothing but the price changed below.
    Game().SaveData();
    auto saved = Game().SaveGame()->GetObject<std::optional<ShopSaveState>>(Game().shop->PersistedFieldName());
    ASSERT_TRUE(saved);
    saved->dailyDeals.at(refused)->definition.price = -1;
    Game().SaveGame()->SetObject(Game().shop->PersistedFieldName(), *saved);
    Game().SaveGame()->Save();
    // The edited save is written before this point. A kill, unlike a restart, does not let the
    // running game put its own deals back over it.
    driver.Kill();
    EnterShopPastLessons(driver);
    SetWallet(Coins(), 1'000'000);
    driver.Wait(0.2f);
    // The entry still offers the deal at -1, so the refusal can only show when a purchase is
    // tried, which is the case the bot has to cope with.
    ASSERT_EQ(Deals().deals.at(refused)->State(), DealState::ForSale);
    Player player(driver);
    // A bot that went on tapping the refused deal would keep the shop open and run into the limit
    // of 60.
    EXPECT_TRUE(player.PlayUntil([] { return !Shop().IsVisible(); }, 60));
    EXPECT_FALSE(Shop().Shop().DailyDeals().at(refused)->purchased);
}

// Copies that arrive while the shop is open, as from a chest opened there, show on the hero's deal at once.
TEST_F(DailyDealsJourney, AHerosDealShowsTheCopiesOfAChestJustOpened) {
    const auto& deals = Shop().Shop().DailyDeals();
    // Empty slots and deals already bought are passed over before the reward is looked at.
    const auto hero = std::ranges::find_if(deals, [](const auto& deal) {
        return deal && !deal->purchased && deal->definition.reward.rewardType == RewardType::Card;
    });
    ASSERT_NE(hero, deals.end()) << "no deal of a hero";
    const CardID id = (*hero)->definition.reward.CardID();
    UI_DailyDealEntry& entry = *Deals().deals.at(hero - deals.begin());
    // Walks from the entry down to the bar's text at each call, so it reads what is shown now even
    // if the widgets in between were replaced.
    const auto copies = [&] {
        const CardUI& card = *entry.entry->GetNode().GetInChildren<UI_OfferEntryCard>()->card;
        const auto& bar = *card.Content()->GetNode().Require<CardUI_UnitContent>().cardAmountProgressBar;
        return bar.cardAmountText->GetNode().Require<Text>().GetText();
    };
    const BaseCard& card = *Game().cards->cardsController->GetCard(id);
    ASSERT_FALSE(card.IsMaxLevel(Game()));
    const std::string before = copies();
    // Goes straight to the collection, past the shop, so the open entry has to notice the change
    // by itself.
    Game().cards->collection->AddCard(id, 2);
    driver.Wait(0.2f);
    EXPECT_NE(copies(), before);
    // The slash closes the number: with 7 copies the text must start with "7/", which "70/" does
    // not.
    EXPECT_THAT(copies(), testing::StartsWith(std::to_string(card.Available()) + "/"));
}

TEST_F(DailyDealsJourney, EveryControlOfTheDealsTakesAFingertip) {
    Shop().SetScrollToSection(UI_Shop::Section::DailyDeals, false);
    driver.Wait(1.5f);
    // A box among the deals brings its info button.
    const bool boxInfo = std::ranges::any_of(Deals().deals, [](const Ref<UI_DailyDealEntry>& deal) {
        const auto* box = deal->entry->GetNode().GetInChildren<UI_OfferEntryLootbox>();
        return box && box->infoButton && CanTap(box->infoButton->GetNode());
    });
    // Without a reachable info button on screen, the size check below could pass without having
    // measured one.
    ASSERT_TRUE(boxInfo);
    std::vector<std::string> small = OnScreen::SmallControls();
    // The list covers the whole screen; only controls under the shop are judged here.
    std::erase_if(small, [](const std::string& control) { return control.find("/ShopScreen/") == std::string::npos; });
    EXPECT_THAT(small, testing::IsEmpty());
}

// Times and texts are the art settings', not the widget's own.
TEST_F(DailyDealsJourney, ANewSetShowsCardAfterCardAndTheCardsSpeakAsTheArtSettingsSay) {
    ArtSettings::DailyDealSettings& settings = *Game().ArtSettings().dailyDeals;
    // Set before RefreshDeals, so that the refresh runs with these delays.
    settings.prepareRefreshDelay = 0.5f;
    settings.refreshDelay = 0.25f;
    settings.textSold = "Gone";
    const auto& deals = Deals().deals;
    ASSERT_EQ(Shop().Shop().DailyDeals().size(), deals.size());

    Deals().RefreshDeals();
    // -1 marks a deal not yet shown. Only the first frame in which its button can be pressed is
    // recorded.
    std::vector<float> shown(deals.size(), -1);
    for (int frame = 1; frame <= 150; ++frame) {
        driver.Step();
        for (std::size_t i = 0; i < deals.size(); ++i) {
            if (shown[i] < 0 && deals[i]->buyButton->IsInteractable()) shown[i] = frame * Driver::frameLength;
        }
    }
    for (std::size_t i = 0; i < deals.size(); ++i) {
        // Deal 0 is due at 0.5, deal 1 at 0.75 and deal 2 at 1.0, give or take two frames. A deal
        // that never came still holds -1 and misses its time.
        EXPECT_NEAR(shown[i], 0.5f + 0.25f * static_cast<float>(i), 2 * Driver::frameLength) << "deal " << i;
    }

    UI_DailyDealEntry& deal = CoinDeal();
    // The state is handed over directly, so the text can be checked without a purchase.
    deal.UpdateVisuals(DealState::Sold);
    EXPECT_EQ(deal.soldButton->GetText(), "Gone");

    // No deal is passed in, so the setting alone decides. False comes first, which makes the
    // second pass bring back an entry just hidden.
    for (const bool showLocked : {false, true}) {
        settings.showLockedDeals = showLocked;
        deal.RefreshDeal(std::nullopt);
        EXPECT_EQ(deal.GetNode().IsActiveSelf(), showLocked);
    }
}

// Outside an offer pack, a box's glow, info glyph and info rim take the colour of its kind.
TEST_F(DailyDealsJourney, ABoxTakesTheColourOfItsKind) {
    UI_OfferEntry& entry = *Deals().deals.at(0)->entry;
    const auto* box = entry.GetNode().GetInChildren<UI_OfferEntryLootbox>();
    ASSERT_TRUE(box && box->infoIcon && box->infoExclamationMark);
    // Both kinds go through the same entry, so the second pass must replace the colours left by
    // the first.
    for (const LootboxID id : {LootboxID::Small_Box, LootboxID::Hero_Box}) {
        const LootboxDefinition* definition = Game().GameSettings().lootbox->FindBox(id);
        ASSERT_TRUE(definition);
        // The colour is found through the box's definition: its id leads to a type, and the type
        // to the art settings.
        const Color colour = Game().ArtSettings().lootbox->GetRaritySettings(definition->boxType).buttonColor;
        const Reward reward(id, 1, "Test");
        entry.UpdateVisuals(&reward);
        EXPECT_EQ(entry.entryGlow->GetColor(), colour) << EnumName(id);
        EXPECT_EQ(box->infoIcon->GetColor(), colour) << EnumName(id);
        EXPECT_EQ(box->infoExclamationMark->GetColor(), colour) << EnumName(id);
    }
}

} // namespace
