/*
 * Draws offer packs through the offer screen's own view in a launched game, then checks which
 * entries are visible and which errors are logged. Each test builds an offer in memory and hands
 * it to GenerateContent on the view that Pack() finds through the UI controller. The same view is
 * drawn again within a test, so a later drawing has to undo what an earlier one showed.
 */
#include "screens/offers/offer_pack.h"

#include <gmock/gmock.h>

#include "economy/offers/offer.h"
#include "game/game_test.h"
#include "screens/deals/daily_deals.h"
#include "support/logged_errors.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

class OfferPackTest : public GameTest {
protected:
    UI_OfferPack& Pack() { return *Root().uiController->uiPages->offerScreen->packVisuals; }

    // Rewards are hard currency in growing amounts, so MakeOffer(4, true) holds 10, 20, 30 and 40.
    // The state starts at the game's current time.
    static OfferHandle MakeOffer(int rewards, bool timed) {
        auto offer = std::make_shared<Offer>();
        offer->name = "Test Pack";
        offer->productId = "offer_starter_1";
        offer->timed = timed;
        for (int i = 0; i < rewards; ++i) offer->OfferContent.emplace_back(RewardType::Currency_Hard, 10 * (i + 1));
        auto state = std::make_shared<OfferState>();
        state->definition = offer;
        state->startTime = GameController::CurrentTimeUtc();
        return state;
    }
};

TEST_F(OfferPackTest, AnUntimedOfferCountsToTheLastDateInsteadOfRunningPastIt) {
    // Adding the longest span to the present would pass the largest date, so the sum stops there;
    // two hours are added as usual.
    EXPECT_EQ(SaturatedEndTime(TimeSpan::MaxValue()), DateTime::MaxValue());
    const DateTime now = GameController::CurrentTimeUtc();
    EXPECT_EQ(SaturatedEndTime(TimeSpan::FromHours(2)), now + TimeSpan::FromHours(2));
    Pack().GenerateContent(false, MakeOffer(1, false), false);
    EXPECT_TRUE(Pack().entry1->GetNode().IsActiveSelf());
}

TEST_F(OfferPackTest, OverThreeRewardsShowTheFirstThreeAndSayWhy) {
    Pack().GenerateContent(false, MakeOffer(4, true), false);
    for (const auto& entry : {Pack().entry1, Pack().entry2, Pack().entry3}) {
        EXPECT_TRUE(entry->GetNode().IsActiveSelf());
    }
    EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::HasSubstr("currently can't handle 4 offers")));
    // Drawn again with fewer, the third goes.
    Pack().GenerateContent(false, MakeOffer(2, true), false);
    EXPECT_FALSE(Pack().entry3->GetNode().IsActiveSelf());
    EXPECT_THROW(Pack().entry1->UpdateVisuals(nullptr), std::invalid_argument);
}

// Offers come from remote records.
TEST_F(OfferPackTest, ARewardNamingNoCardOrNoBoxIsReportedAndTheRestOfThePackIsDrawn) {
    const OfferHandle pack = MakeOffer(1, true);
    RewardDefinition card(CardID::C_Knight, 2);
    card.additionalData = "NoSuchHero";
    RewardDefinition box(LootboxID::Small_Box, 1);
    box.additionalData = "NoSuchBox";
    auto& offer = dynamic_cast<Offer&>(*pack->definition);
    // Both unknown rewards go in front of the valid one, so entry3 is active only if drawing
    // carries on past the two failures.
    offer.OfferContent.insert(offer.OfferContent.begin(), {card, box});

    EXPECT_NO_THROW(Pack().GenerateContent(false, pack, true));
    EXPECT_TRUE(Pack().entry3->GetNode().IsActiveSelf());
    EXPECT_TRUE(Pack().offerEnded->IsActiveSelf());
    EXPECT_THAT(TakeLoggedErrors(),
                testing::IsSupersetOf({testing::HasSubstr("Reward could not be cast to CardReward."),
                                       testing::HasSubstr("Could parse Lootbox definition from: NoSuchBox")}));
}

} // namespace
