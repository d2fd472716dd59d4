/*
 * Follows boxes and rewards through the economy. A reward is granted to the wallet, the card
 * collection or the box queue; the box at the front is grabbed, rolled and at last consumed, and
 * its result is saved in between. GrabLootbox only looks at the front of the queue: the box stays
 * there until ConsumeLootbox, so a test can grab it again after a restart. The other tests roll
 * boxes made on the spot to check the rules for slots, limits and surplus cards.
 */
#include "economy/economy_test.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/rewards/drop_table.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_helper.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "services/store/store_product.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class LootboxTest : public EconomyTest {
protected:
    using SlotType = LootboxCardDefinition::Type;

    LootboxController& Boxes() { return game->Lootboxes(); }
    // True when the reward's type was handled, even if its count added nothing.
    bool Grant(const RewardDefinition& reward) { return RewardHelper::HandlePayload(reward, Root(), nullptr, true); }
    // Opens a box made of these slots alone, without the queue, and returns its regular drops.
    LootBoxResult::Drops Roll(LootboxDefinition::Slots slots) {
        return Boxes().OpenLootbox({.regularCards = std::move(slots)}).resultRegular;
    }
};

TEST_F(LootboxTest, RewardsReachTheirOwnersAndOnlyAnUnknownTypeIsRefused) {
    const auto coins = Coins();
    // The 2.9 coins are paid as 2, and a card may be given by number as well as by name.
    const StorePayout payouts[] = {{"medium", 2.9}, {"Lootbox", 2, "Gift_Box"}, {"Card", 3, "E_Orc"}, {"Card", 1, "7"}};
    for (const RewardDefinition& reward : RewardHelper::CreateRewardDefinitions(payouts)) EXPECT_TRUE(Grant(reward));
    // Negative counts are accepted but change nothing: there are still three orcs and two boxes
    // below.
    EXPECT_TRUE(Grant({CardID::E_Orc, -1}));
    EXPECT_TRUE(Grant({LootboxID::Gift_Box, -1}));
    EXPECT_EQ(Coins(), coins + 2);
    EXPECT_EQ(Boxes().LootboxQueueCount(), 2);
    EXPECT_EQ(game->CardCollection().GetData(CardID::E_Orc)->available, 3u);

    EXPECT_FALSE(Grant({static_cast<RewardType>(6), 1}));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("could not handle type: 6")));

    const RewardDefinition box(LootboxID::RV_Box, 2, "Gift");
    EXPECT_EQ(RewardDefinition::FromPayout(box.ToPayout()), box);
    EXPECT_EQ(RewardDefinition::FromPayout("rubbish"), std::nullopt);
    // An empty placement is filled in from the type and the amount.
    EXPECT_EQ(Reward(RewardType::Currency_Medium, 250, "").placement, "Offer MC: 250");
}

// A remote record or a damaged save may ask for any count; the boxes are queued one by one.
TEST_F(LootboxTest, OneRewardPaysAtMostAHundredBoxes) {
    const struct {
        int asked, paid;
        bool isTooMany;
    } cases[] = {{6, 6, false}, {100, 100, false}, {101, 100, true}, {2'000'000'000, 100, true}};
    for (const auto& [asked, paid, isTooMany] : cases) {
        SCOPED_TRACE(asked);
        // The queue is not emptied between the cases, so each one measures its own growth.
        const auto queued = Boxes().LootboxQueueCount();
        EXPECT_TRUE(Grant({LootboxID::Gift_Box, asked}));
        ASSERT_EQ(Boxes().LootboxQueueCount(), queued + paid); // without a limit, stops short of the largest
        EXPECT_THAT(TakeLoggedErrors(), SizeIs(isTooMany ? 1 : 0));
    }
}

TEST_F(LootboxTest, ADropTableScalesItsDrawToItsWeights) {
    GenericDropTable<int> drops{.fallbackDrop = 7};
    // With an empty table the fallback is drawn.
    EXPECT_EQ(drops.Roll(), 7);
    // The weights add up to 40, not 100, so 1 is drawn in 10 of 40 rolls: 1000 of 4000. Without
    // scaling it would be about 400. Since the drops are 1 and 0, adding them up counts the ones,
    // and 150 is more than five standard deviations.
    drops.table = {{1, Percentage(10)}, {0, Percentage(30)}};
    int firsts = 0;
    for (int roll = 0; roll < 4000; ++roll) firsts += drops.Roll();
    EXPECT_NEAR(firsts, 1000, 150);
}

TEST_F(LootboxTest, EveryBoxIsAuthoredAndRollsRealCardsForANewPlayer) {
    for (const LootboxID id : EnumValues<LootboxID>()) {
        if (id == LootboxID::Invalid) continue;
        SCOPED_TRACE(EnumName(id));
        const LootboxDefinition* box = Boxes().Data().FindBox(id);
        ASSERT_TRUE(box);
        EXPECT_NO_THROW(Boxes().GetLootboxIcon(id));
        EXPECT_FALSE(box->visualName.empty() || box->dropTable.IsInvalid());
        // Rolls are random, so one good result would show little.
        for (int roll = 0; roll < 10; ++roll) {
            const LootBoxResult result = Boxes().OpenLootbox(*box);
            // At least, not exactly: a slot may give more drops than the count on the box.
            EXPECT_GE(std::ssize(result.resultRegular), box->GetCardCount());
            EXPECT_EQ(result.resultRV.empty(), !box->RVAllowed);
            for (const DropResult& drop : result.AllResults()) ASSERT_TRUE(game->CardDatabase().IsCardValid(drop.id));
        }
    }
}

TEST_F(LootboxTest, ABoughtBoxIsReportedAtItsRollWhichOutlastsARestart) {
    Grant({LootboxID::Small_Box, 1});
    // The same kind of box, queued in another way. Both are rolled by the end of the test, but a
    // single purchase is reported, so the report depends on how a box came and not on its kind.
    Boxes().AddLootboxID(LootboxID::Small_Box, false);
    const LootBoxResult rolled = Boxes().OpenLootbox(*Boxes().GrabLootbox());
    LootBoxResult stored = rolled;
    // A premium drop of a card that the restart does not keep: it comes back as C_MC_Quest, while
    // the regular drops come back as they were rolled.
    stored.resultPremium = {{CardID::U_Grunt, 0}};
    Boxes().SetOpeningResult(stored);
    Relaunch();
    EXPECT_EQ(Boxes().OpeningResult()->resultRegular, rolled.resultRegular);
    EXPECT_EQ(Boxes().OpeningResult()->resultPremium.at(0).id, CardID::C_MC_Quest);

    // Consuming counts the box as opened and brings the second one to the front.
    Boxes().ConsumeLootbox(*Boxes().GrabLootbox());
    EXPECT_EQ(Boxes().GetBoxCount(LootboxType::Shop_Small), 1);
    Boxes().OpenLootbox(*Boxes().GrabLootbox());
    EXPECT_EQ(TakeEventCount("Store_Purchase"), 1);
}

// A damaged save may hold the largest count of opened boxes, even of several kinds: counting on and adding them up
// stop there, and never wrap to a negative count that would give the boxes of a new player again.
TEST_F(LootboxTest, OpenedBoxCountsAtTheLimitOfAnIntStayThere) {
    KillWithSaved<LootboxesState>(LootboxController::SAVE_Lootboxes, [](LootboxesState& saved) {
        // Two kinds at the limit, because their sum would overflow even if neither were counted
        // any further.
        saved.boxesOpenend[LootboxType::Shop_Small] = saved.boxesOpenend[LootboxType::Shop_Medium] = INT_MAX;
    });
    Grant({LootboxID::Small_Box, 1});
    Boxes().ConsumeLootbox(*Boxes().GrabLootbox());
    EXPECT_EQ(Boxes().GetBoxCount(LootboxType::Shop_Small), INT_MAX);
    EXPECT_EQ(Boxes().TotalBoxesOpened(), INT_MAX);
    const GameSettings::LootboxSettings& settings = *game->GameSettings().lootbox;
    // Compares addresses: it must be the default table itself, and not one chosen for a player
    // with few opened boxes.
    EXPECT_EQ(&settings.GetDefaultDroptable(Boxes(), LootboxType::Shop_Small), &settings.defaultDropTable);
}

TEST_F(LootboxTest, AnUnknownBoxIsDroppedTogetherWithItsResult) {
    Boxes().AddLootboxName("Gone_Box", false);
    Boxes().AddLootboxID(LootboxID::Gift_Box, false);
    // This result belongs to the unknown box at the front. If it stayed when that box is dropped,
    // it would pass to the Gift_Box behind it.
    Boxes().SetOpeningResult(LootBoxResult{});
    EXPECT_FALSE(Boxes().GrabLootbox());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Could not find a valid box for: Gone_Box")));
    EXPECT_FALSE(Boxes().OpeningResult());
    EXPECT_EQ(Boxes().GrabLootbox()->name, "Gift_Box");
}

TEST_F(LootboxTest, ASlotStopsAtItsLimitOrWhenAPassAddsNothing) {
    game->CardCollection().AddCard(CardID::L_Prince, 1);
    game->CardCollection().AddCard(CardID::E_Orc, 1);
    LootboxCardDefinition slot{.dropType = SlotType::Rarity, .amount = 2, .rarity = Card::Rarity::Epic};
    slot.isDuplicate = slot.multiplyPerDrop = true;
    slot.multiplyRange = {3, 3};
    // Two drops, each multiplied by three.
    EXPECT_EQ(Roll({slot}).size(), 6u);

    slot.limitTotal = true;
    slot.limit = 10;
    // With a total limit the slot repeats its passes of six and is cut off in the second: 6, then
    // 10 instead of 12.
    EXPECT_EQ(Roll({slot}).size(), 10u);

    // The cap counts the section's earlier drops, and is off when it could never reach the limit.
    const LootboxCardDefinition fourOrcs{.amount = 4, .id = CardID::E_Orc};
    slot.limitPerDrop = true;
    slot.dropLimit = 10;
    // Four orcs come first, so a cap of 10 leaves this slot six.
    EXPECT_EQ(Roll({fourOrcs, slot}).size(), 10u);
    slot.dropLimit = 9;
    // A cap of 9 lies below the slot's limit of 10 and is ignored: four orcs and the full ten.
    EXPECT_EQ(Roll({fourOrcs, slot}).size(), 14u);

    slot.rarity = Card::Rarity::Legendary;
    // Both slots together give one legendary drop. A pass that adds nothing has to end the slot,
    // or it would go on trying for its limit of 10.
    EXPECT_EQ(Roll({slot, slot}).size(), 1u);
}

TEST_F(LootboxTest, CopiesBeyondTheMaximumBecomeCoinsStartingWithTheVideos) {
    const auto needed = game->GameSettings().cardSystem->CalculateCardsNeededToMax(Card::Rarity::Epic);
    // Leaves room for a single orc, while the box below holds three: two regular and one for a
    // video. Two of them turn into coins, 60 each, and one stays a card.
    game->CardCollection().AddCard(CardID::E_Orc, needed - 1);
    const LootBoxResult result = Boxes().OpenLootbox(
        {.regularCards = {{.amount = 2, .id = CardID::E_Orc}}, .rewardedVideoCards = {{.id = CardID::E_Orc}}});
    const DropResult coins{CardID::C_MC_Medium, 60};
    EXPECT_THAT(result.AllResults(), ElementsAre(coins, DropResult{CardID::E_Orc, 0}, coins));
}

} // namespace
