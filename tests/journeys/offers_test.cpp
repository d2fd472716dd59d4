/*
 * Follows the starter offer from its pop-up to its purchase, its side bar widget and its expiry.
 * The fixture ends a run to bring the offer up, so the test bodies begin with the offer's page
 * open and the store set to accept. Purchases are judged by one sum of what the player holds,
 * taken before, after and again later, so that a missing payment and a double one both show.
 * Expiry is reached by moving the device's clock, not by waiting.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/shop/shop_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/offers/offer_pack.h"
#include "screens/offers/offer_widget.h"
#include "screens/shop/shop_screen.h"
#include "services/offers/offer_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/waiting_screen.h"
#include "ui/widgets/countdown_timer.h"

namespace {

class OfferJourney : public testing::Test {
protected:
    OfferJourney() {
        driver.Launch();
        EnterMenuPastShopLessons(driver);
        // Set before anything is bought: the store then agrees by itself, and the tests have no
        // purchase sheet to answer.
        driver.Device().Store().decision = Decision::Accept;
        // A run after the shop's unlock, the first offer starts and its page pops up.
        Game().GameMode().HandleRunLost();
        driver.WaitUntil([] { return Page().IsRequestedOrVisible(); }, "the offer screen");
        driver.Wait(1);
    }

    static GameController& Game() { return *GameController::Current(); }
    static ShopController& Shop() { return *Game().shop; }
    static OfferController& Offers() { return Shop().OfferController(); }
    static UIPage_OfferScreen& Page() { return *Game().uiController->uiPages->offerScreen; }
    static UI_OfferPack& StarterPack() { return *Game().uiController->Shop().starterPack; }
    static bool Waiting() { return Game().uiController->waitingScreen->IsVisible(); }

    // What a purchase pays: the wallets and the queue of boxes.
    static std::int64_t Holdings() {
        return Shop().MediumCurrency().Current() + Shop().HardCurrency().Current() +
               1000 * Game().lootboxes->LootboxQueueCount();
    }

    void BuyAndSettle(UI_OfferPack& pack) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(pack.buyButton->IsInteractable());
        driver.Tap(pack.buyButton->GetNode());
        driver.Wait(3);
    }

    Driver driver;
};

TEST_F(OfferJourney, AnOfferBoughtFromThePopUpIsPaidOnceAndClosesTheWaitingScreen) {
    ASSERT_TRUE(Offers().CurrentOffer());
    EXPECT_FALSE(Page().lastChance);
    EXPECT_NE(Page().packVisuals->priceTag->GetText(), "Offline");
    const std::int64_t before = Holdings();
    BuyAndSettle(*Page().packVisuals);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Page().IsRequestedOrVisible());
    EXPECT_FALSE(Offers().CurrentOffer());
    const std::int64_t after = Holdings();
    EXPECT_GT(after, before);
    EXPECT_THAT(driver.Device().Store().Owned(), testing::IsEmpty()); // consumed
    // A second payment might arrive late, so the sum is read again after three more seconds and
    // must not have moved.
    driver.Wait(3);
    EXPECT_EQ(Holdings(), after);
}

TEST_F(OfferJourney, AnOfferBoughtInTheShopIsPaidOnceAfterOpeningItTwice) {
    driver.Tap(Page().packVisuals->closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Page().IsRequestedOrVisible());
    ASSERT_TRUE(Offers().CurrentOffer()); // closing the normal form keeps the offer
    // Two visits to the shop come before the one that buys. Anything the shop hooked up again at
    // each opening would then show as a payment made more than once.
    for (int opening = 0; opening < 2; ++opening) {
        driver.Tap("Shop");
        driver.Wait(1.5f);
        Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
        driver.Wait(1);
    }
    driver.Tap("Shop");
    driver.Wait(1.5f);
    ASSERT_TRUE(StarterPack().GetNode().IsActiveInHierarchy());
    // The pack may lie outside the visible part of the list, and a tap needs its button on the
    // screen.
    Game().uiController->Shop().SetScrollToSection(UI_Shop::Section::StarterPack, true);
    driver.Wait(1.5f);
    const std::int64_t before = Holdings();
    const Node& effect = StarterPack().packParticles->GetNode();
    EXPECT_FALSE(effect.IsActiveSelf());
    // Tapped directly instead of through BuyAndSettle, whose wait of three seconds could let the
    // effect begin and end unseen.
    driver.Tap(StarterPack().buyButton->GetNode());
    driver.WaitUntil([&] { return effect.IsActiveSelf(); }, "the pack's effect");
    driver.Wait(3);
    EXPECT_FALSE(effect.IsActiveSelf());
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Offers().CurrentOffer());
    const std::int64_t after = Holdings();
    EXPECT_GT(after, before);
    driver.Wait(2);
    EXPECT_EQ(Holdings(), after);
    EXPECT_FALSE(StarterPack().GetNode().IsActiveInHierarchy());
}

TEST_F(OfferJourney, TheSideBarCountsDownTheOfferAndLeadsToItInTheShop) {
    driver.Tap(Page().packVisuals->closeButton->GetNode());
    driver.Wait(1);
    UI_OfferWidget& side = *Game().uiController->sidebar->offerWidget;
    UI_OfferWidget& bottom = *Game().uiController->MenuButtons().shopButton->offerWidget;
    // The settings ask for the side bar's widget only.
    EXPECT_TRUE(side.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(bottom.GetNode().IsActiveSelf());
    // Looks for a part of the text only, since the rest of the countdown moves on while the test
    // waits.
    EXPECT_THAT(side.offerTimer->txtTimer->GetText(), testing::HasSubstr("23"));
    driver.Tap(side.button->GetNode());
    driver.Wait(2.5f);
    EXPECT_TRUE(Game().uiController->Shop().IsRequestedOrVisible());
    // Opening the shop is not enough. A position from Aim means that a tap could reach the buy
    // button, so the widget must have led to the pack itself.
    EXPECT_TRUE(OnScreen::Aim(StarterPack().buyButton->GetNode()).position.has_value());

    // Once the offer runs out, the widget goes.
    Game().uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    // The clock is moved in hours: 24 * 14 is 336 hours, or fourteen days, which is past the
    // offer's end.
    driver.AdvanceClock(24 * 14);
    driver.Wait(1);
    EXPECT_FALSE(side.GetNode().IsActiveSelf());
}

TEST_F(OfferJourney, AnExpiredOfferShowsLastChanceAndClosingDiscardsIt) {
    driver.Tap(Page().packVisuals->closeButton->GetNode());
    driver.Wait(1);
    driver.AdvanceClock(24 * 14);
    // Nothing opens the page here: the expiry alone has to bring it back, now in its last form.
    driver.WaitUntil([] { return Page().IsRequestedOrVisible(); }, "the last chance");
    driver.Wait(1);
    EXPECT_TRUE(Page().lastChance);
    EXPECT_TRUE(Page().packVisuals->offerEnded->IsActiveInHierarchy());
    EXPECT_TRUE(OnScreen::ShowsText("LAST CHANCE!"));
    // A tap beside the pack does not let it go.
    Page().ClickOutside();
    driver.Wait(1);
    EXPECT_TRUE(Page().IsRequestedOrVisible());
    ASSERT_TRUE(Offers().CurrentOffer());
    // The same button that kept the offer in the normal form now gives it up, so both the page and
    // the offer must be gone.
    driver.Tap(Page().packVisuals->closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Page().IsRequestedOrVisible());
    EXPECT_FALSE(Offers().CurrentOffer());
}

} // namespace
