#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/player.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/battle_pass/battle_pass_settings.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_query.h"
#include "framework/text/set_text_core.h"
#include "framework/ui/fillbar.h"
#include "game/currencies/currency.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/game_settings.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/shop/shop_pages.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

constexpr auto free = BattlePassRewardType::Free;
constexpr auto premium = BattlePassRewardType::Premium;

class BattlePassJourney : public testing::Test {
protected:
    BattlePassJourney() {
        driver.Launch();
        driver.WaitForGame();
        CompleteShopLessons(*Root().tutorial);
        Pass().UpdateAnimatedUnlockCount(); // the first day's unlocks have been seen
        Root().SaveData();
        // The pages of the pass open in the menu, not over the first run's hero pick.
        Root().GameMode().SetRunState(RunState::Menu);
        driver.Wait(1);
    }

    static GameController& Root() { return *GameController::Current(); }
    static UIPageController& Pages() { return *Root().uiController->uiPages; }
    static BattlePassController& Pass() { return *Root().battlePass; }
    static UIPage_BattlePassMilestones& Milestones() { return *Pages().battlePassMilestones; }
    static std::int64_t Coins() { return Root().currencies->MediumCurrency().Current(); }
    static std::int64_t Gems() { return Root().currencies->HardCurrency().Current(); }

    static UI_BattlePassMilestoneReward& RewardOf(int row, BattlePassRewardType type) {
        const UI_BattlePassMilestone& milestone = *Milestones().Rows().at(row);
        return type == free ? *milestone.freeReward : *milestone.premiumReward;
    }

    // The first two milestones full: a box and coins for free, and more behind premium.
    void FillTwoMilestones() {
        Pass().GainExperience(Pass().Milestones()[0].requiredExperience + Pass().Milestones()[1].requiredExperience);
    }

    void OpenMilestones() {
        Pages().OpenBattlePassMilestones();
        driver.Wait(1.5f);
        ASSERT_TRUE(Milestones().IsVisible());
    }

    // The bought pass is paid on the claim pop-up, which is stacked over whatever page is up.
    void ClaimOnThePopUp() {
        UIPage_IAPClaimPopup& claim = *Pages().iapClaimPopup;
        driver.WaitUntil([&] { return claim.Claiming() != nullptr; }, "the claim pop-up");
        driver.Wait(1);
        driver.Tap(claim.buttonClaim->GetNode());
        driver.Wait(1);
    }

    // A tap on the purchase page's button, which the store accepts.
    void TapBuy() {
        UIPage_BuyBattlePass& buy = *Pages().buyBattlePass;
        ASSERT_TRUE(buy.buyButton->IsInteractable());
        driver.Device().Store().decision = Decision::Accept;
        driver.Tap(buy.buyButton->GetNode());
        driver.Wait(1);
        EXPECT_FALSE(buy.IsRequestedOrVisible());
    }

    void BuyThroughTheStore() {
        Pages().OpenBuyBattlePass(false);
        driver.Wait(1);
        TapBuy();
        ClaimOnThePopUp();
    }

    Driver driver;
};

TEST_F(BattlePassJourney, AFullMilestoneIsClaimedOnceAndPremiumIsCelebratedBeforeItsRewardIsClaimed) {
    FillTwoMilestones();
    OpenMilestones();
    EXPECT_EQ(static_cast<int>(Milestones().Rows().size()), Milestones().MilestoneCount());
    EXPECT_FALSE(Milestones().GetFreeReward(Milestones().MilestoneCount()));

    const auto coins = Coins();
    UI_BattlePassMilestoneReward& coinReward = RewardOf(1, free);
    ASSERT_TRUE(coinReward.CanClaim());
    driver.Tap(coinReward.claimButton->GetNode());
    driver.Wait(1);
    EXPECT_EQ(Coins(), coins + Pass().Milestones()[1].freeReward.reward.amount);
    EXPECT_FALSE(coinReward.claimButtonObject->IsActiveSelf());
    EXPECT_TRUE(coinReward.claimedIcon->IsActiveSelf());
    coinReward.Claim(); // a second press pays nothing
    EXPECT_EQ(Coins(), coins + Pass().Milestones()[1].freeReward.reward.amount);

    // Without premium the premium side offers the purchase, which waits for the store's price.
    UI_BattlePassMilestoneReward& gemReward = RewardOf(1, premium);
    EXPECT_FALSE(gemReward.CanClaim());
    EXPECT_FALSE(gemReward.lockVisual->IsActiveSelf());
    driver.Tap(gemReward.lockPremiumVisual->GetNode());
    driver.Wait(1);
    UIPage_BuyBattlePass& buy = *Pages().buyBattlePass;
    ASSERT_TRUE(buy.IsRequestedOrVisible());
    EXPECT_NE(buy.price->GetText(), "Offline");
    EXPECT_TRUE(buy.buyButton->IsInteractable());
    driver.Tap(buy.closeButton->GetNode());
    driver.Wait(1);
    EXPECT_TRUE(Milestones().IsVisible());

    // Then the player buys there; the pass is claimed on the pop-up that is stacked over the milestones.
    int celebrated = 0;
    Pages().battlePassCelebration->onCelebratedBattlePass.AddListener([&] { ++celebrated; });
    const bool sideButtonBefore = Root().uiController->sidebar->battlePassButton->GetNode().IsActiveSelf();
    driver.Tap(gemReward.lockPremiumVisual->GetNode());
    driver.Wait(1);
    TapBuy();
    EXPECT_TRUE(Milestones().IsVisible());
    EXPECT_FALSE(Pass().HasPremium()); // not before the claim
    ClaimOnThePopUp();
    driver.Wait(1);
    EXPECT_TRUE(Pass().HasPremium());
    EXPECT_TRUE(Pages().battlePassCelebration->IsRequestedOrVisible());
    EXPECT_TRUE(sideButtonBefore);
    EXPECT_FALSE(Root().uiController->sidebar->battlePassButton->GetNode().IsActiveSelf());
    driver.Wait(5);
    EXPECT_EQ(celebrated, 1);
    EXPECT_FALSE(Pages().battlePassCelebration->IsRequestedOrVisible());
    EXPECT_FALSE(Milestones().premiumButton->GetNode().IsActiveSelf());

    const auto gems = Gems();
    ASSERT_TRUE(gemReward.CanClaim());
    driver.Tap(gemReward.claimButton->GetNode());
    driver.Wait(1);
    EXPECT_EQ(Gems(), gems + Pass().Milestones()[1].premiumReward.reward.amount);
    EXPECT_TRUE(Pass().Milestones()[1].premiumReward.isClaimed);
}

TEST_F(BattlePassJourney, TheCelebrationWaitsForAPageStackedOverItAndThenClosesItself) {
    int celebrated = 0;
    Pages().battlePassCelebration->onCelebratedBattlePass.AddListener([&] { ++celebrated; });
    BuyThroughTheStore();
    driver.Wait(1);
    // Premium is paid while the claim pop-up closes, so the celebration is stacked as the top page.
    ASSERT_TRUE(Pages().battlePassCelebration->IsRequestedOrVisible());
    EXPECT_EQ(Pages().infoStack.Get(), static_cast<UIPage*>(Pages().battlePassCelebration.Get()));
    Pages().OpenLootboxInfo(LootboxID::Small_Box, true);
    driver.Wait(6);
    EXPECT_TRUE(Pages().battlePassCelebration->IsRequestedOrVisible());
    EXPECT_EQ(celebrated, 0);

    driver.Tap("Window/Close");
    driver.Wait(1);
    EXPECT_FALSE(Pages().battlePassCelebration->IsRequestedOrVisible());
    EXPECT_EQ(celebrated, 1);
    EXPECT_FALSE(Pages().IsShowingPage());
}

TEST_F(BattlePassJourney, AtTheSeasonsEndWhatIsLeftIsPaidOnceAndTheNextSeasonBegins) {
    FillTwoMilestones();
    const auto coins = Coins();
    const int owedCoins = Pass().Milestones()[1].freeReward.reward.amount;
    const int boxes = Root().lootboxes->LootboxQueueCount();
    Root().progression->SetRunState(RunState::Menu); // a season ends only in the menu
    driver.AdvanceClock(31 * 24);
    driver.Wait(2);
    UIPage_BattlePassEndOfSeason& end = *Pages().endOfSeason;
    ASSERT_TRUE(end.IsVisible());

    driver.Tap(end.claimButton->GetNode());
    end.Claim(); // a second press while it closes
    driver.Wait(2);
    EXPECT_FALSE(end.IsRequestedOrVisible());
    EXPECT_EQ(Coins(), coins + owedCoins);
    EXPECT_EQ(Root().lootboxes->LootboxQueueCount(), boxes + 1);
    EXPECT_TRUE(Pass().IsSeasonActive());
    EXPECT_EQ(Pass().MilestonesCompleted(), 0);
}

// Over a battle's preparation the season can run out with the milestones open: their claims still show but are
// refused until the season's last page pays them in the menu, so a player who knows the game closes the page.
TEST_F(BattlePassJourney, ThePlayerClosesTheMilestonesWhoseClaimsTheOverSeasonRefuses) {
    FillTwoMilestones();
    OpenMilestones();
    Root().GameMode().SetRunState(RunState::PreparingForBattle);
    driver.AdvanceClock(31 * 24);
    driver.Wait(1);
    ASSERT_FALSE(Pass().IsSeasonActive());
    ASSERT_TRUE(Milestones().IsVisible());
    ASSERT_TRUE(RewardOf(0, free).CanClaim());

    Player player(driver);
    EXPECT_TRUE(player.PlayUntil([&] { return !Milestones().IsRequestedOrVisible(); }, 60));
    EXPECT_FALSE(Pass().Milestones()[0].freeReward.isClaimed);
}

TEST_F(BattlePassJourney, AnUnlockWhileTheMilestonesAreOpenIsAnimatedAtOnceAndASeasonOfAnotherSizeGetsItsRows) {
    OpenMilestones();
    const int unlocked = Pass().UnlockedMilestones();
    driver.AdvanceClock(25);
    driver.Wait(1.5f);
    EXPECT_EQ(Pass().UnlockedMilestones(), unlocked + 1);
    EXPECT_TRUE(Milestones().IsAnimating());
    EXPECT_TRUE(Milestones().Rows()[unlocked]->lockedOverlay->IsActiveSelf());
    driver.Wait(6);
    EXPECT_FALSE(Milestones().IsAnimating());
    EXPECT_EQ(Pass().LastAnimatedMilestoneUnlock(), unlocked + 1);
    EXPECT_FALSE(Milestones().Rows()[unlocked]->lockedOverlay->IsActiveSelf());
    EXPECT_TRUE(Milestones().Rows()[unlocked + 1]->lockedOverlay->IsActiveSelf());

    // The rows were made for the season that ran when the page was built.
    auto& milestones = Root().GameSettings().battlePass->milestones;
    const int fewer = static_cast<int>(milestones.size()) - 5;
    milestones.resize(fewer);
    Pass().StartNewSeason();
    Milestones().RefreshList();
    EXPECT_EQ(Milestones().MilestoneCount(), fewer);
    EXPECT_EQ(static_cast<int>(Milestones().Rows().size()), fewer);
    EXPECT_FALSE(Milestones().GetFreeReward(Milestones().MilestoneCount()));
}

// The season's clock stands a gap clear of the last letter of the title beside it.
TEST_F(BattlePassJourney, TheTitleStandsClearOfTheSeasonsClock) {
    OpenMilestones();
    Node& row = *Milestones().GetNode().FindDescendant("TitleRow");
    Text& title = row.FindDescendant("Title")->Require<Text>();
    const RectTransform& place = RectOf(title.GetNode());
    const float toRow = place.BoundsIn(row).min.x - place.LocalRect().min.x;
    ASSERT_FALSE(title.Glyphs().glyphs.empty());
    const float lastLetter = title.Glyphs().glyphs.back().cell.max.x + toRow;
    const Rect clock = RectOf(*row.FindDescendant("Clock")).BoundsIn(row);
    EXPECT_GE(clock.min.x - lastLetter, Theme::gap) << "the title ends at " << lastLetter;
    EXPECT_GE(lastLetter, RectOf(row).LocalRect().min.x);
}

// Whatever a reward shows over its tile leaves its amount readable.
void ExpectClearOfTheAmount(const Node& over, const UI_BattlePassMilestoneReward& reward, const std::string& what) {
    ASSERT_TRUE(over.IsActiveInHierarchy()) << what;
    ASSERT_TRUE(reward.valueText->GetNode().IsActiveInHierarchy()) << what;
    EXPECT_TRUE(UiQuery::ScreenRect(over).Intersection(UiQuery::ScreenRect(reward.valueText->GetNode())).IsEmpty())
        << what << " covers " << reward.valueText->GetText();
}

// A box shows its picture and no amount; a currency its picture and its amount in its light colour, clear of the
// premium lock, the claim button and the claimed tick; anything else no picture.
TEST_F(BattlePassJourney, EachPrizeShowsItsPictureAndACurrencyItsAmount) {
    auto& milestones = Root().GameSettings().battlePass->milestones;
    milestones.at(1).freeReward = RewardDefinition(RewardType::Currency_Medium, 250);
    milestones.at(1).premiumReward = RewardDefinition(RewardType::Currency_Hard, 40);
    milestones.at(2).freeReward = RewardDefinition(CardID::C_Knight, 3);
    Pass().StartNewSeason();
    FillTwoMilestones();
    OpenMilestones();
    {
        const UI_BattlePassMilestoneReward& locked = RewardOf(1, premium);
        ASSERT_TRUE(locked.lockPremiumVisual->GetNode().IsActiveSelf());
        const Node* lock = locked.lockPremiumVisual->GetNode().FindDescendant("Lock");
        ASSERT_TRUE(lock);
        ExpectClearOfTheAmount(*lock, locked, "the premium lock");
    }
    Pass().HandlePremiumPurchase(false);
    driver.WaitUntil([] { return !Pages().battlePassCelebration->IsRequestedOrVisible(); }, "the celebration to end");
    driver.Wait(1);
    const auto& currencies = Root().ArtSettings().iconSets->currencies;

    const RewardDefinition& box = Pass().Milestones()[0].freeReward.reward;
    ASSERT_TRUE(box.IsLootbox());
    EXPECT_EQ(RewardOf(0, free).rewardIcon->GetSprite(), Root().lootboxes->GetLootboxIcon(box.LootboxId()));
    EXPECT_FALSE(RewardOf(0, free).valueText->GetNode().IsActiveSelf());
    EXPECT_TRUE(RewardOf(0, free).infoButton->GetNode().IsActiveSelf());

    struct Case {
        BattlePassRewardType side;
        std::string text;
        Color colour;
        Sprite icon;
    };
    for (const Case& c : {Case{free, "<sprite=0> 250", currencies.mediumCurrencyColors.light,
                               currencies.GetSpriteForMediumCurrency(250)},
                          Case{premium, "<sprite=1> 40", currencies.hardCurrencyColors.light,
                               currencies.GetSpriteForHardCurrency(40)}}) {
        const UI_BattlePassMilestoneReward& reward = RewardOf(1, c.side);
        EXPECT_TRUE(reward.valueText->GetNode().IsActiveSelf()) << c.text;
        EXPECT_EQ(reward.valueText->GetText(), c.text);
        EXPECT_EQ(reward.valueText->Style().color, c.colour) << c.text;
        EXPECT_EQ(reward.rewardIcon->GetSprite(), c.icon) << c.text;
        ExpectClearOfTheAmount(*reward.claimButtonObject, reward, "the claim button");
    }
    UI_BattlePassMilestoneReward& claimed = RewardOf(1, free);
    claimed.Claim();
    driver.Wait(1);
    ASSERT_TRUE(claimed.IsClaimed());
    ExpectClearOfTheAmount(*claimed.claimedIcon, claimed, "the claimed tick");

    EXPECT_FALSE(RewardOf(2, free).rewardIcon->GetSprite());
}

class BattlePassTopBarJourney : public BattlePassJourney {
protected:
    BattlePassTopBarJourney() {
        // The boxes that the claims pay wait in their queue, so that their page covers nothing here.
        Root().lootboxes->DelayOpening(LootboxHolder::Scripted, true);
        Root().progression->SetRunState(RunState::Menu);
        Root().uiController->MenuButtons().SetMenuState(MenuState::Stages);
        driver.Wait(1);
    }

    static UI_BattlePassTopBar& Bar() { return *Root().uiController->hud->topUI->battlePassTopBar; }

    void ClaimFromTheBar(int milestone, BattlePassRewardType type) {
        ASSERT_TRUE(Pass().ClaimReward(milestone, type, nullptr));
        driver.Wait(2); // a box flies before the next claim
    }
};

TEST_F(BattlePassTopBarJourney, TheBarFollowsTheMilestoneBeingWorkedOnAndWithPremiumOnlyThePremiumRewards) {
    using State = UI_BattlePassTopBar::State;
    ASSERT_TRUE(Bar().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Bar().CurrentState(), State::Progression);
    EXPECT_EQ(Bar().currentMilestoneText->GetText(), "1");

    FillTwoMilestones();
    driver.Wait(1);
    EXPECT_EQ(Bar().CurrentState(), State::Claim);
    ClaimFromTheBar(0, free);
    ClaimFromTheBar(1, free);
    Pass().GainExperience(Pass().Milestones()[2].requiredExperience / 2);
    driver.Wait(1);
    EXPECT_EQ(Bar().CurrentState(), State::Progression);
    EXPECT_EQ(Bar().currentMilestoneText->GetText(), "3");

    // The third fills, and the unlocked ones are all done: the bar waits for the next unlock.
    Pass().GainExperience(Pass().Milestones()[2].requiredExperience);
    driver.Wait(1);
    EXPECT_EQ(Bar().CurrentState(), State::Claim);
    ClaimFromTheBar(2, free);
    EXPECT_EQ(Bar().CurrentState(), State::Waiting);
    EXPECT_TRUE(Bar().nextMilestoneTimerHolder->IsActiveSelf());

    // With premium, the premium rewards lead: milestone 0's is waiting; once claimed, the bar moves on.
    BuyThroughTheStore();
    driver.Wait(7);
    EXPECT_EQ(Bar().CurrentState(), State::Claim);
    EXPECT_EQ(Bar().CurrentIndex(), 0);
    ClaimFromTheBar(0, premium);
    EXPECT_EQ(Bar().CurrentIndex(), 1);
}

// The bar's count stops where it is when the bar hides, and experience gained meanwhile fills it at once.
TEST_F(BattlePassTopBarJourney, TheBarsCountAgreesWithItsMilestoneAfterItWasHidden) {
    const BattlePassMilestone& first = Pass().Milestones()[0];
    const auto shown = [] { return Bar().progressionBar->txtElement->GetNode().Require<Text>().GetText(); };
    const auto expected = [&] { return Format("{0}/{1}", first.currentExperience, first.requiredExperience); };
    UI_BottomUI& menu = Root().uiController->MenuButtons();

    Pass().GainExperience(first.requiredExperience / 2);
    driver.Step(3);
    menu.ChangeMenuState(MenuState::Worlds);
    driver.Wait(1);
    menu.ChangeMenuState(MenuState::Stages);
    driver.Wait(1);
    EXPECT_EQ(shown(), expected());

    menu.ChangeMenuState(MenuState::Worlds);
    driver.Wait(1);
    Pass().GainExperience(first.requiredExperience / 4);
    menu.ChangeMenuState(MenuState::Stages);
    driver.Wait(1);
    EXPECT_EQ(shown(), expected());
}

TEST_F(BattlePassTopBarJourney, AMilestoneThatUnlocksInTheMenuOpensTheMilestonesButNotOneThatUnlocksInABattle) {
    Root().progression->SetRunState(RunState::Battle);
    driver.AdvanceClock(25);
    driver.Wait(2);
    EXPECT_FALSE(Milestones().IsRequestedOrVisible());

    Root().progression->SetRunState(RunState::Menu);
    driver.AdvanceClock(24);
    driver.Wait(2);
    EXPECT_TRUE(Milestones().IsRequestedOrVisible());
}

// The bar draws over the milestones; it must not draw over a page that shows while they wait their turn.
TEST_F(BattlePassTopBarJourney, TheBarComesForwardOnlyOnceTheMilestonesShow) {
    Pages().OpenLootboxInfo(LootboxID::Small_Box, false);
    driver.Wait(1);
    Pages().OpenBattlePassMilestones();
    driver.Wait(1);
    ASSERT_TRUE(Pages().lootboxInfo->IsVisible());
    EXPECT_FALSE(Milestones().IsVisible());
    EXPECT_FALSE(Bar().canvas->overrideSorting);

    driver.Tap("Window/Close");
    driver.Wait(1.5f);
    ASSERT_TRUE(Milestones().IsVisible());
    EXPECT_TRUE(Bar().canvas->overrideSorting);
    driver.Tap(Milestones().closeButton->GetNode());
    driver.Wait(1);
    EXPECT_FALSE(Bar().canvas->overrideSorting);
}

// A chest claimed on the milestones opens over them, and its title is where the bar is.
TEST_F(BattlePassTopBarJourney, APageStackedOverTheMilestonesCoversTheBarUntilItCloses) {
    Pages().OpenBattlePassMilestones();
    driver.Wait(1.5f);
    ASSERT_TRUE(Bar().canvas->overrideSorting);
    Pages().OpenLootboxInfo(LootboxID::Small_Box, true);
    driver.Wait(1);
    ASSERT_TRUE(Pages().lootboxInfo->IsRequestedOrVisible());
    EXPECT_FALSE(Bar().canvas->overrideSorting);

    driver.Tap("Window/Close");
    driver.Wait(1.5f);
    EXPECT_TRUE(Bar().canvas->overrideSorting);
}

// The bar opens the milestones at the one being worked on: a second later they hide the tab beneath them, and closing
// them must bring a tab back, however the close and the hide fall together.
TEST_F(BattlePassTopBarJourney, ClosingTheMilestonesAlwaysGivesTheMenuItsTabBack) {
    UI_MainMenu& menu = *Root().uiController->mainMenu;
    const auto hidingTheTab = [&] {
        driver.WaitUntil([&] { return menu.IsProcessingMenuChange(); }, "the milestones to hide the tab");
    };
    const struct {
        std::string_view when;
        std::function<void()> beforeClosing;
        MenuState tab;
    } cases[] = {
        {"while the tab is still on its way out", hidingTheTab, MenuState::Stages},
        {"just before they hide it", [&] { driver.Wait(Milestones().pingOpenDelay - 0.1f); }, MenuState::Stages},
        {"after the menu moved to another tab under them",
         [&] {
             hidingTheTab();
             driver.Wait(1);
             Root().uiController->MenuButtons().ChangeMenuState(MenuState::Worlds);
             driver.Wait(1);
         },
         MenuState::Worlds},
    };
    for (const auto& [when, beforeClosing, tab] : cases) {
        SCOPED_TRACE(when);
        for (const MenuState state : {MenuState::Worlds, MenuState::Stages}) {
            Root().uiController->MenuButtons().ChangeMenuState(state);
            driver.Wait(1);
        }
        ASSERT_TRUE(menu.stagesMenu->IsVisible());

        driver.Tap(Bar().button->GetNode());
        beforeClosing();
        driver.Tap(Milestones().closeButton->GetNode());
        driver.Wait(2);

        EXPECT_FALSE(Milestones().IsRequestedOrVisible());
        EXPECT_EQ(Root().uiController->MenuButtons().CurrentState(), tab);
        EXPECT_EQ(menu.ActiveMenu(),
                  tab == MenuState::Stages ? static_cast<UI_MenuBase*>(menu.stagesMenu.Get()) : menu.worldsMenu.Get());
        EXPECT_TRUE(menu.ActiveMenu()->IsVisible());
        EXPECT_TRUE(Root().uiController->hud->topUI->quests->canvas->IsEnabled());
    }
}

} // namespace
