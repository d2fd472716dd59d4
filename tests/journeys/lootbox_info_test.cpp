#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/cards_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_info_page.h"

namespace {

class LootboxInfoJourney : public testing::Test {
protected:
    // In the menu, where the shop and the boxes are, with no run's page beneath.
    LootboxInfoJourney() {
        driver.Launch();
        driver.WaitForGame();
        Root().GameMode().SetRunState(RunState::Menu);
        CompleteShopLessons(*Root().tutorial);
        Root().SaveData();
    }

    static GameController& Root() { return *GameController::Current(); }
    static UIPageController& Pages() { return *Root().uiController->uiPages; }
    static ShopController& Shop() { return *Root().shop; }

    void Open(LootboxID box) {
        Pages().OpenLootboxInfo(box, false);
        driver.Wait(1);
    }

    void CloseIt() {
        driver.Tap("Window/Close");
        driver.Wait(1);
    }

    // What the page offers to tap, by name.
    static std::vector<std::string> Offers() {
        std::vector<std::string> offered;
        for (const char* name : {"Action", "Video", "Offline", "Price", "Timer", "ClaimText", "WorldInfo"}) {
            Node* node = Pages().lootboxInfo->GetNode().FindDescendant(name);
            if (node && node->IsActiveInHierarchy()) offered.emplace_back(name);
        }
        return offered;
    }

    Driver driver;
};

TEST_F(LootboxInfoJourney, EachBoxShowsOnlyItsOwnControlsAndTheBuyButtonBuysAfterClosing) {
    const ShopLootboxItem& small = *Shop().Settings().GetBoxOfType(ShopLootboxType::BasicBox);
    int bought = 0;
    Pages().OpenLootboxInfo(small, false, [&] {
        EXPECT_TRUE(Pages().lootboxInfo->IsBusy()); // closing
        ++bought;
    });
    driver.Wait(1);
    EXPECT_THAT(Offers(), testing::ElementsAre("Action", "Price"));
    EXPECT_TRUE(OnScreen::ShowsText("180-280"));
    EXPECT_TRUE(OnScreen::ShowsText("4x Rare"));
    driver.Tap("Action");
    driver.Wait(1);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Pages().IsShowingPage());

    Open(LootboxID::RV_Box);
    EXPECT_THAT(Offers(), testing::ElementsAre("Video"));
    CloseIt();
    Open(LootboxID::Future_Box);
    EXPECT_THAT(Offers(), testing::ElementsAre("WorldInfo"));
    EXPECT_TRUE(OnScreen::ShowsText("Future World"));
    CloseIt();
    Open(LootboxID::W3_Complete);
    EXPECT_THAT(Offers(), testing::IsEmpty());
    EXPECT_TRUE(OnScreen::ShowsText("1x Legendary"));
    CloseIt();

    driver.SetOnline(false);
    driver.Wait(6);
    Open(LootboxID::RV_Box);
    EXPECT_THAT(Offers(), testing::ElementsAre("Offline"));
    CloseIt();
}

TEST_F(LootboxInfoJourney, TheGiftCountsDownAndBecomesClaimableWithoutReopening) {
    Shop().BuyGiftbox();
    driver.Wait(1.5f);
    ASSERT_FALSE(Shop().IsGiftBoxReady());
    Open(LootboxID::Gift_Box);
    EXPECT_THAT(Offers(), testing::ElementsAre("Timer", "ClaimText"));
    EXPECT_TRUE(OnScreen::ShowsText("59 m"));

    driver.AdvanceClock(30);
    driver.WaitUntil([] { return Shop().IsGiftBoxReady(); }, "the next gift");
    driver.Wait(0.5f);
    EXPECT_THAT(Offers(), testing::ElementsAre("Action", "ClaimText"));
    EXPECT_TRUE(OnScreen::CanTap("Action"));
}

// A box's details closing over one page while another is stacked over them, as the end of an arena event is, and
// asked for again from that page: they come back on top, and nothing beneath is lost.
TEST_F(LootboxInfoJourney, DetailsAskedForAgainWhileClosingUnderAnotherPageComeBackOnTop) {
    UIPageController& pages = Pages();
    pages.OpenBuyBattlePass(false);
    driver.Wait(1);
    pages.OpenLootboxInfo(LootboxID::RV_Box, true);
    driver.Wait(1);
    pages.lootboxInfo->Close();
    pages.OpenTraitInfo(Root().cards->database->GetUnit(CardID::R_Witch)->trait);
    driver.Wait(0.1f);
    pages.OpenLootboxInfo(LootboxID::RV_Box, true); // an error logged here fails the test
    driver.Wait(1);
    EXPECT_TRUE(pages.lootboxInfo->IsInfoStack());
    EXPECT_EQ(pages.GetModalCount(), 3);
    EXPECT_TRUE(pages.buyBattlePass->IsVisible());
}

// A box's details stacked over a trait's page stop taking taps as they close, so a tap can reach the trait page's
// close button while the details are still above it. That page cannot close then, and must still close on a tap once
// it is the top again.
TEST_F(LootboxInfoJourney, ATraitPageTappedWhileThePageAboveItClosesStillClosesOnceOnTop) {
    UIPageController& pages = Pages();
    pages.OpenTraitInfo(Root().cards->database->GetUnit(CardID::R_Witch)->trait);
    driver.Wait(1);
    pages.OpenLootboxInfo(LootboxID::RV_Box, true);
    driver.Wait(1);
    driver.Tap("LootboxInfo/Behind/Outside");
    driver.Wait(0.1f);
    driver.Tap("TraitInfo/Safe/Content/Window/Close");
    driver.Wait(1);
    ASSERT_TRUE(pages.traitInfo->IsInfoStack());

    driver.Tap("TraitInfo/Safe/Content/Window/Close"); // throws while the button is disabled
    driver.Wait(1);
    EXPECT_FALSE(pages.traitInfo->IsRequestedOrVisible() || pages.IsShowingPage());
}

TEST(LootboxInfo, TheRarityCountsAddUpTheSlotsThatPromiseARarity) {
    using Slot = LootboxCardDefinition;
    using Type = Slot::Type;
    const Slot epicPair{.dropType = Type::Rarity, .amount = 2, .rarity = Card::Rarity::Epic};
    const Slot anyRarity{.dropType = Type::Droptable, .amount = 3, .rarity = Card::Rarity::Epic};
    const Slot orcs{.amount = 3, .id = CardID::E_Orc};
    const Slot gems{.amount = 4, .id = CardID::R_HC_Small};
    Slot capped = epicPair;
    capped.limitTotal = true;
    capped.limit = 7;

    const struct {
        LootboxDefinition::Slots slots;
        int rare, epic;
    } cases[] = {
        {{epicPair, anyRarity}, 0, 2},
        {{orcs, epicPair}, 0, 5},
        {{gems}, 0, 0},
        {{capped, {.dropType = Type::Rarity, .amount = 1, .rarity = Card::Rarity::Rare}}, 1, 7},
    };
    for (const auto& test : cases) {
        const LootboxDefinition box{.regularCards = test.slots};
        EXPECT_EQ(UIPage_LootboxInfo::GetAmountOfCardsOfRarity(box, Card::Rarity::Rare), test.rare);
        EXPECT_EQ(UIPage_LootboxInfo::GetAmountOfCardsOfRarity(box, Card::Rarity::Epic), test.epic);
    }
}

} // namespace
