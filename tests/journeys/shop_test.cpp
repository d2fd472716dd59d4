/*
 * Plays through the shop on a simulated device whose store, videos, connection and clock the tests
 * control. A bought pack goes through the claim pop-up before it reaches the wallet, while chests
 * go into the lootbox queue, so the checks compare gems and queue length with values noted
 * beforehand. Some tests kill the game between these steps, to see what was saved. The last two
 * start their own driver, because the store's failure and the remote order must be set before the
 * launch.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/text/text.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

class ShopJourney : public testing::Test {
protected:
    ShopJourney() {
        driver.Launch();
        EnterShop();
    }

    void EnterMenu() { EnterMenuPastShopLessons(driver); }
    void EnterShop() { EnterShopPastLessons(driver); }

    // These helpers find the shop through the running game on each call, so they stay usable after
    // driver.Kill() and a new start. References to shop items do not.
    static GameController& Game() { return *GameController::Current(); }
    static UI_Shop& Shop() { return Game().uiController->Shop(); }
    static UIPage_IAPClaimPopup& ClaimPopUp() { return *Shop().UIPages().iapClaimPopup; }
    static std::int64_t Gems() { return Shop().HardCurrency().Current(); }
    static int Boxes() { return Shop().Lootboxes().LootboxQueueCount(); }

    // Aim gives a position only when a tap could reach the node, which is stricter than the node
    // being active.
    static bool CanTap(Node& node) { return OnScreen::Aim(node).position.has_value(); }
    static Node& BuyButtonOf(ShopItemBaseUI& item) { return item.buyButton->GetNode(); }
    static Node& BuyButtonOf(ShopHC_UI& pack) { return pack.buyButton->GetNode(); }
    // at() throws on a missing pack, so a shop that built too few fails clearly instead of reading
    // past the end.
    static ShopHC_UI& GemPack(int index) { return *Shop().hardCurrency->claimablePrefabs.at(index); }

    // The daily deals come first; the chests lie below them.
    void ScrollToChests() {
        // The flag asks for an animated scroll, hence the wait before anything is tapped.
        Shop().SetScrollToSection(UI_Shop::Section::Lootboxes, true);
        driver.Wait(1);
    }

    // Taking a free chest asks whether the player wants reminders.
    void AnswerReminderQuestion() {
        // Declines the reminders and waits for the question to close, as it would otherwise cover
        // the shop.
        driver.TapWhenReady("Negative", 2);
        driver.Wait(0.6f);
    }

    Driver driver;
};

TEST_F(ShopJourney, AChestIsPaidOnceAndOneOutOfReachLeadsToTheGemPacks) {
    // Tops the wallet up to exactly the price of the wooden chest: with 50 gems, 200 are added.
    // One purchase then leaves nothing.
    ASSERT_TRUE(Shop().HardCurrency().Gain(250 - Gems(), "Test"));
    const int boxes = Boxes();
    ShopLootboxUI& wooden = *Shop().lootboxes->lootboxBasicItem;
    ShopLootboxUI& silver = *Shop().lootboxes->lootboxSilverItem;
    EXPECT_EQ(wooden.priceText->PlainText(), " 250");

    wooden.Initialize(Shop()); // as the tutorial does; nothing is subscribed twice
    ScrollToChests();
    driver.Tap(BuyButtonOf(wooden));
    // Three steps leave the first tap time to be handled, while the second still follows too fast
    // for a player to have seen the result.
    driver.Step(3);
    driver.Tap(BuyButtonOf(wooden)); // an impatient second tap
    driver.Wait(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Boxes(), boxes + 1);

    // A tap on a price out of reach scrolls to the gems instead of buying.
    const float atChests = Shop().ContentOffset();
    driver.Tap(BuyButtonOf(silver));
    driver.Wait(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_GT(Shop().ContentOffset(), atChests + 500);
    // The target section is cleared once the scroll is done, so it does not pull the list back
    // later.
    EXPECT_EQ(Shop().SectionToGoTo(), UI_Shop::Section::None);
    EXPECT_TRUE(CanTap(BuyButtonOf(GemPack(0))));
}

TEST_F(ShopJourney, ABoughtPackIsPaidOnceWhenClaimedAndAfterARestartBeforeTheClaim) {
    driver.Device().Store().decision = Decision::Accept;
    const std::int64_t gems = Gems();
    EXPECT_EQ(GemPack(0).priceText->GetText(), "$0.99");

    // The gem packs lie far below the top of the shop, so it takes two drags to bring the first
    // one within reach.
    driver.Drag({270, 900}, {270, 200});
    driver.Drag({270, 900}, {270, 200});
    driver.Wait(1);
    driver.Tap(BuyButtonOf(GemPack(0)));
    driver.WaitUntil([] { return ClaimPopUp().Claiming(); }, "the claim pop-up");
    driver.Wait(1);
    EXPECT_EQ(Gems(), gems); // not before the claim
    // Ends the game with the pack bought but not claimed. After the next start the pop-up must
    // return by itself, in the menu and without the shop being opened.
    driver.Kill();

    EnterMenu();
    driver.WaitUntil([] { return ClaimPopUp().Claiming(); }, "the claim pop-up after the restart");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText("80"));
    driver.Tap(ClaimPopUp().buttonClaim->GetNode());
    // Checked with no wait after the tap: the gems are paid by the claim itself, not at the end of
    // the closing animation.
    EXPECT_EQ(Gems(), gems + 80);
    // Closing again while the pop-up is already closing must not pay a second time.
    ClaimPopUp().Close(); // during the close
    driver.Wait(1);
    EXPECT_EQ(Gems(), gems + 80);
    EXPECT_FALSE(ClaimPopUp().IsRequestedOrVisible());

    driver.Kill(); // the claim was saved at once
    EnterMenu();
    // Leaves enough time for a pop-up to appear if the purchase were still unclaimed.
    driver.Wait(3);
    EXPECT_EQ(Gems(), gems + 80);
    EXPECT_FALSE(ClaimPopUp().Claiming());
}

TEST_F(ShopJourney, PacksBoughtTogetherAreClaimedOneAfterTheOther) {
    driver.Device().Store().decision = Decision::Accept;
    const std::int64_t gems = Gems();
    for (const char* product : {"pack_1", "pack_2", "pack_3"}) {
        // Bought through the IAP manager instead of the shop's buttons, so the purchases can
        // follow one another without waiting for a claim.
        Shop().IAP().PurchaseProduct(product, IAPPlacement::STORE);
        driver.Wait(0.5f);
    }
    // Running totals, as the claims arrive in the order of purchase: 80, then 580, then 1780 gems
    // above the starting balance.
    const std::int64_t paid[] = {80, 80 + 500, 80 + 500 + 1200};
    for (const std::int64_t total : paid) {
        driver.WaitUntil([] { return ClaimPopUp().Claiming() != nullptr; }, "a claim");
        driver.Wait(1);
        driver.Tap(ClaimPopUp().buttonClaim->GetNode());
        EXPECT_EQ(Gems(), gems + total);
        driver.Wait(0.5f);
    }
    driver.Wait(1);
    EXPECT_FALSE(ClaimPopUp().IsRequestedOrVisible());
}

TEST_F(ShopJourney, AnOfferBoughtWithoutAPendingOfferIsClaimedByItsStoreTitle) {
    driver.Device().Store().decision = Decision::Accept;
    // The product is bought by its id, with no offer open in the game to describe it. The title
    // then comes from the store, with a general text below it.
    Shop().IAP().PurchaseProduct("offer_starter_1", IAPPlacement::STORE);
    driver.WaitUntil([] { return ClaimPopUp().Claiming() != nullptr; }, "the claim pop-up");
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText("Starter Pack"));
    EXPECT_TRUE(OnScreen::ShowsText("A collection of rewards for you to enjoy!"));
    driver.Tap(ClaimPopUp().buttonClaim->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(ClaimPopUp().IsRequestedOrVisible());
    EXPECT_THAT(driver.Device().Store().Owned(), testing::IsEmpty()); // consumed
}

TEST_F(ShopJourney, TheFreeChestsCountDownAndComeBackWithoutReopening) {
    const int boxes = Boxes();
    ShopLootboxGiftUI& gift = *Shop().lootboxes->GiftLootbox;
    ScrollToChests();
    driver.Tap(BuyButtonOf(gift));
    AnswerReminderQuestion();
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_FALSE(CanTap(BuyButtonOf(gift)));
    EXPECT_TRUE(gift.countdownTimer->GetNode().IsActiveInHierarchy());
    // The wait is two hours, and the seconds that passed since the tap have already brought the
    // display below that.
    EXPECT_THAT(gift.countdownTimer->txtTimer->GetText(), testing::HasSubstr("1 h 59 m"));

    // The clock is moved in hours, here just past the two-hour wait. The item has to notice this
    // while the shop stays open.
    driver.AdvanceClock(2.01f);
    driver.Wait(1.5f);
    EXPECT_TRUE(CanTap(BuyButtonOf(gift)));
    EXPECT_FALSE(gift.countdownTimer->GetNode().IsActiveInHierarchy());

    ShopLootboxRVUI& video = *Shop().lootboxes->RVLootbox;
    driver.Device().Videos().decision = Decision::Accept;
    driver.Tap(BuyButtonOf(video));
    driver.WaitUntil([&] { return Boxes() == boxes + 2; }, "the video chest");
    driver.Wait(1);
    EXPECT_TRUE(video.countdownTimer->GetNode().IsActiveInHierarchy());
    // During the countdown neither button shows, whether online or offline; the timer takes their
    // place.
    EXPECT_FALSE(video.buyButton->GetNode().IsActiveSelf() || video.buyButtonOffline->GetNode().IsActiveSelf());

    // Once it is ready again without the internet, it offers only the offline button.
    driver.SetOnline(false);
    driver.AdvanceClock(4.01f);
    // A change of connection is not noticed at once, so the test gives the game several seconds
    // after each switch.
    driver.Wait(6);
    EXPECT_TRUE(CanTap(video.buyButtonOffline->GetNode()));
    EXPECT_FALSE(video.buyButton->GetNode().IsActiveSelf() || video.exclamationSticker->IsActiveSelf());
    driver.SetOnline(true);
    driver.Wait(6);
    EXPECT_TRUE(CanTap(BuyButtonOf(video)));
    EXPECT_TRUE(video.exclamationSticker->IsActiveSelf());
}

// The video chest's page over the shop follows the connection and its timer while it stays open.
TEST_F(ShopJourney, TheVideoChestsPageFollowsTheConnectionAndComesBackReadyWithoutReopening) {
    UIPage_LootboxInfo& info = *Shop().UIPages().lootboxInfo;
    ShopLootboxRVUI& video = *Shop().lootboxes->RVLootbox;
    // Also takes the parents into account, so a part inside a hidden page does not count as shown.
    const auto shows = [&](Node& part) { return part.IsActiveInHierarchy(); };
    ScrollToChests();
    driver.Tap(video.infoButton->GetNode());
    driver.WaitUntil([&] { return info.IsVisible(); }, "the chest's page");
    ASSERT_EQ(info.ShownType(), LootboxType::Shop_RV);
    EXPECT_TRUE(OnScreen::CanTap("Video"));

    driver.SetOnline(false);
    driver.Wait(6);
    EXPECT_TRUE(shows(*info.actionOfflineButton));
    EXPECT_FALSE(shows(info.actionVideoButton->GetNode()));
    driver.SetOnline(true);
    driver.Wait(6);
    EXPECT_FALSE(shows(*info.actionOfflineButton));
    EXPECT_TRUE(OnScreen::CanTap("Video"));

    driver.Device().Videos().decision = Decision::Accept;
    const int boxes = Boxes();
    driver.Tap("Video");
    driver.WaitUntil([&] { return Boxes() == boxes + 1; }, "the video chest");
    driver.Wait(1);
    // The page is opened again after the video, now with the chest on cooldown. From here on it
    // stays open while the clock moves.
    driver.Tap(video.infoButton->GetNode());
    driver.WaitUntil([&] { return info.IsVisible(); }, "the chest's page again");
    EXPECT_TRUE(shows(info.countdownTimer->GetNode()));
    EXPECT_FALSE(shows(info.actionVideoButton->GetNode()) || shows(*info.actionOfflineButton));
    const std::string before = info.countdownTimer->txtTimer->GetText();
    driver.AdvanceClock(0.5f);
    driver.Wait(1);
    EXPECT_NE(info.countdownTimer->txtTimer->GetText(), before) << "the time left counts down";

    // With the half hour above, this comes to 4.01 hours, just past the four-hour wait.
    driver.AdvanceClock(3.51f);
    driver.Wait(1);
    EXPECT_FALSE(shows(info.countdownTimer->GetNode()));
    EXPECT_TRUE(OnScreen::CanTap("Video"));
}

TEST_F(ShopJourney, TheUnlockGiftIsPaidOncePerOpening) {
    UIPage_ShopUnlock& unlock = *Shop().UIPages().shopUnlock;
    // Sets a known amount, so that both the text on the page and the payment can be checked
    // against 50.
    unlock.hCAmount = 50;
    const std::int64_t gems = Gems();
    // Once its lesson is done, the page stays shut.
    Shop().UIPages().OpenShopUnlock();
    driver.Wait(1);
    EXPECT_FALSE(unlock.IsRequestedOrVisible());

    // The page opens only while its lesson is not done, so the lesson is reset to get past the
    // check above.
    Shop().Tutorial().SetFTUE_ShopUnlock(TutorialState::NotStarted);
    Shop().UIPages().OpenShopUnlock();
    driver.Wait(1);
    EXPECT_TRUE(OnScreen::ShowsText("50"));
    driver.Tap(unlock.claimButton->GetNode());
    // Called directly, since a tap might no longer reach the button. The gift must still be paid
    // once: 50 gems, not 100.
    unlock.Claim(); // a second tap while it closes
    driver.Wait(1);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(unlock.IsRequestedOrVisible());
}

TEST_F(ShopJourney, AClosedShopKeepsItsPacksAndScrollsWhenOpenedAtASection) {
    // Noted before the shop closes, to show later that reopening it does not build the packs a
    // second time.
    const int coinPacks = Shop().mediumCurrency->contentHolder->ChildCount();
    EXPECT_EQ(coinPacks, 4); // the title and three packs
    driver.Tap("Worlds");
    driver.Wait(1);
    EXPECT_FALSE(Shop().IsRequestedOrVisible());

    Shop().OpenShopToSection(UI_Shop::Section::MediumCurrency, true);
    driver.Wait(0.5f);
    EXPECT_TRUE(Shop().IsVisible());
    EXPECT_EQ(Shop().ContentOffset(), 0); // it waits a moment first
    driver.Wait(2);
    EXPECT_GT(Shop().ContentOffset(), 500);
    EXPECT_EQ(Shop().mediumCurrency->contentHolder->ChildCount(), coinPacks);
    EXPECT_EQ(Shop().hardCurrency->claimablePrefabs.size(), 6u);

    // Without animation, an open shop keeps its place.
    const float offset = Shop().ContentOffset();
    Shop().SetScrollToSection(UI_Shop::Section::HardCurrency, false);
    driver.Wait(1);
    EXPECT_EQ(Shop().ContentOffset(), offset);

    // The tutorial's target is the basic chest, between the free chests and the coins.
    Shop().SetScrollToSection(UI_Shop::Section::Tutorial, true);
    driver.Wait(1);
    EXPECT_GT(Shop().ContentOffset(), 300);
    // The basic chest lies above the coins, so the offset must end up smaller than the one noted
    // at the coin section.
    EXPECT_LT(Shop().ContentOffset(), offset);
    EXPECT_TRUE(CanTap(BuyButtonOf(*Shop().lootboxes->BasicBox)));
}

} // namespace

namespace {

TEST(ShopWithoutStore, PacksReadOfflineUntilTheStoreAnswersAndThenTakeItsPrices) {
    Driver driver;
    // Set before the launch, so the store's very first answer is already a failure.
    driver.Device().Store().failure = StoreResult::StoreUnavailable;
    driver.Launch();
    GameController& game = EnterShopPastLessons(driver);

    UI_Shop& shop = game.uiController->Shop();
    ASSERT_EQ(shop.hardCurrency->claimablePrefabs.size(), 6u);
    // The same pack object is checked before and after the store answers, so its price and button
    // must be updated in place.
    ShopHC_UI& pack = *shop.hardCurrency->claimablePrefabs.front();
    EXPECT_EQ(pack.priceText->GetText(), "Offline");
    EXPECT_FALSE(pack.buyButton->IsInteractable());

    // The store is asked again when the internet comes back.
    driver.Device().Store().failure.reset();
    // The connection has to drop first, because it is the return of the internet that prompts the
    // new request. Each wait lets the game notice the switch.
    driver.SetOnline(false);
    driver.Wait(6);
    driver.SetOnline(true);
    driver.Wait(6);
    EXPECT_EQ(pack.priceText->GetText(), "$0.99");
    EXPECT_TRUE(pack.buyButton->IsInteractable());
}

} // namespace

namespace {

// The sections named by the remote order come first, in its order; the others keep theirs after them.
TEST(ShopOrder, FollowsTheRemoteOrderOfItsSections) {
    Driver driver;
    // Must be in place before the launch. The coins are missing from the list, so they follow the
    // named sections.
    driver.Device().RemoteConfig().served["shop_order_settings"] =
        R"({"remoteSettings": {"shopSegmentOrder": ["HardCurrency", "DailyDeals", "Lootboxes"]}})";
    driver.Launch();
    GameController& game = EnterShopPastLessons(driver);

    const UI_Shop& shop = game.uiController->Shop();
    // The sibling index gives the order of the sections from top to bottom.
    EXPECT_LT(shop.hardCurrency->GetNode().SiblingIndex(), shop.lootboxes->GetNode().SiblingIndex());
    EXPECT_LT(shop.lootboxes->GetNode().SiblingIndex(), shop.mediumCurrency->GetNode().SiblingIndex());
    EXPECT_TRUE(OnScreen::ShowsText("GEMS"));
    // The coins come after the gems, deals and chests, so their title is still below the visible
    // part of the list.
    EXPECT_FALSE(OnScreen::ShowsText("COINS"));
}

} // namespace
