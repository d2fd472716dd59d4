/*
 * Plays the battle pass through the running game: experience completes milestones, the clock
 * unlocks them and ends the season, and claims pay gems or queue boxes. Premium comes the way a
 * player gets it, from an accepted purchase to a claim pop-up that pays on closing. Relaunch in
 * the middle of a test shows what has been saved.
 */
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/economy_test.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/store/iap_manager.h"
#include "game/player/player_controller.h"
#include "game/run/game_mode_controller.h"
#include "screens/shop/shop_pages.h"
#include "ui/pages/ui_page_controller.h"

namespace {

class BattlePassTest : public EconomyTest {
protected:
    static constexpr auto free = BattlePassRewardType::Free;
    static constexpr auto premium = BattlePassRewardType::Premium;

    // Looked up at each call, so no test holds on to a controller across Relaunch.
    BattlePassController& Pass() { return game->BattlePass(); }

    // The claim pop-up has taken the product off the queue, and pays it when it is closed.
    void ClaimFromStore() {
        Step(5);
        UIPage_IAPClaimPopup& popUp = *game->UIPages().iapClaimPopup;
        ASSERT_TRUE(popUp.Claiming());
        popUp.Close();
        Run(0.5f);
    }

    void BuyPremium() {
        Step(5);
        // Set before the purchase, which the test store answers by this decision.
        platform.Store().decision = Decision::Accept;
        game->IAP().PurchaseProduct("battle_pass", IAPPlacement::BATTLEPASS);
        ClaimFromStore();
    }
};

TEST_F(BattlePassTest, ExperienceFillsOnlyTheMilestonesThatTheDaysHaveUnlocked) {
    // The numbers fit 200 a milestone: 450 completes two and leaves 50, so 150 are missing. The
    // next 300 would make 750, but three unlocked milestones hold 600.
    Pass().GainExperience(450);
    EXPECT_EQ(Pass().MilestonesCompleted(), 2);
    EXPECT_EQ(Pass().ExperienceNeeded(), 150);
    Pass().GainExperience(300);
    EXPECT_EQ(Pass().TotalExperience(), 600);

    Relaunch();
    int unlockEvents = 0;
    Pass().onMilestoneUnlockChanged.AddListener([&] { ++unlockEvents; });
    PassHours(10 * 24);
    EXPECT_EQ(Pass().UnlockedMilestones(), 13);
    // Ten days pass in one jump and are reported as one change, not ten.
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_EQ(Pass().MilestonesCompleted(), 3);
    // The 150 cut off at the limit are lost; they do not fill the milestones unlocked since.
    EXPECT_EQ(Pass().GetCurrentMilestone()->currentExperience, 0);
    EXPECT_EQ(Pass().SeasonLength().Days(), 30);
}

TEST_F(BattlePassTest, EachRewardIsPaidOnceAndThePremiumOnesOnlyWithPremium) {
    // Completes milestones 0 and 1, so the refusals below have three different causes: milestone 2
    // is not reached, premium is not owned, and Any names no single reward.
    Pass().GainExperience(400);
    EXPECT_FALSE(Pass().ClaimReward(2, free, nullptr));
    EXPECT_FALSE(Pass().ClaimReward(1, premium, nullptr));
    EXPECT_FALSE(Pass().ClaimReward(1, BattlePassRewardType::Any, nullptr));

    // A box holds back its opening, and other claims, while it flies.
    EXPECT_TRUE(Pass().ClaimReward(0, free, nullptr));
    EXPECT_TRUE(game->Lootboxes().IsOpeningDelayed());
    EXPECT_FALSE(Pass().ClaimReward(1, free, nullptr));
    Run(1.6f);
    EXPECT_FALSE(game->Lootboxes().IsOpeningDelayed());

    const auto gems = Gems();
    BuyPremium();
    // Boxes that were held back before a box's claim stay held once it has flown.
    game->Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    EXPECT_TRUE(Pass().ClaimReward(0, premium, nullptr));
    Run(1.6f);
    EXPECT_TRUE(game->Lootboxes().IsOpeningDelayed());
    game->Lootboxes().DelayOpening(LootboxHolder::Scripted, false);
    EXPECT_TRUE(Pass().ClaimReward(1, premium, nullptr));
    // The claim has to be in the save, or the same reward could be taken again after a restart.
    Relaunch();
    EXPECT_FALSE(Pass().ClaimReward(1, premium, nullptr));
    EXPECT_EQ(Gems(), gems + 60);
    game->Player().ToggleBattleSpeed();
    EXPECT_TRUE(game->Player().IsDoubleSpeedActive());
}

TEST_F(BattlePassTest, ASeasonEndsOnlyOnceItHasPaidWhatItOwes) {
    game->GameMode().SetRunState(RunState::Menu);
    BuyPremium();
    Pass().GainExperience(450);
    const auto gems = Gems();
    // One day more than the season's 30.
    PassHours(31 * 24);
    EXPECT_FALSE(Pass().CanUsePerks());
    // Two milestones, each with a free and a premium reward.
    EXPECT_EQ(Pass().UnclaimedRewards().size(), 4u);

    Pass().ClaimAllUnclaimedRewards();
    Step();
    EXPECT_EQ(Gems(), gems + 60);
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), 2);
    EXPECT_TRUE(Pass().IsSeasonActive());
    EXPECT_FALSE(Pass().HasPremium());
    EXPECT_EQ(Pass().MilestonesCompleted(), 0);
}

TEST_F(BattlePassTest, PremiumBoughtBetweenSeasonsWaitsForTheNext) {
    game->GameMode().SetRunState(RunState::Menu);
    // Completes one milestone. Its unclaimed reward keeps the old season from giving way to the
    // next, so the purchase falls between the two.
    Pass().GainExperience(200);
    PassHours(31 * 24);
    BuyPremium();
    Pass().ClaimAllUnclaimedRewards();
    Step();
    EXPECT_FALSE(Pass().HasPremium());

    // The new season starts without premium; restoring puts the product up for claiming again, and
    // this time it counts.
    game->IAP().RestorePurchases();
    ClaimFromStore();
    EXPECT_TRUE(Pass().CanUsePerks());
}

} // namespace
