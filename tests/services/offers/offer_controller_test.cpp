/*
 * Drives the offer controller together with the reward and store services, on a store whose
 * answers each test can script. An offer comes from a timeline or is created directly, its
 * purchase is requested, and the answer arrives in a later Step, when the rewards are paid and the
 * purchase is announced. Payouts, purchases and failures go into one list, so a test can check
 * their order as well as their number. Restarts and hand-written saves check what is carried over
 * between sessions.
 */
#include "services/offers/offer_controller.h"

#include "services/services_test.h"
#include "services/store/iap_controller.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Declared as a derived record so that a saved gift comes back as this type. If it came back as
// the base, the cast in ConsumeReward would throw after a restart.
struct GiftReward : RewardSystem::RewardDefinition {
    std::string wrapping;
    DERIVED_RECORD(GiftReward, RewardSystem::RewardDefinition, wrapping);
};

struct GiftOffer : OfferDefinition {
    RewardSystem::Rewards Rewards() const override { return gifts; }

    RewardSystem::Rewards gifts;
    DERIVED_RECORD(GiftOffer, OfferDefinition, gifts);
};

// Without a duration the offer is untimed. The gifts are stored as red, blue but are heard as
// blue, red, because rewards are paid from last to first.
std::shared_ptr<GiftOffer> MakeGiftOffer(std::string name, std::optional<TimeSpan> duration = {}) {
    auto offer = std::make_shared<GiftOffer>();
    offer->name = std::move(name);
    offer->productId = "offer_starter_1";
    offer->timed = duration.has_value();
    offer->duration = duration;
    for (const char* wrapping : {"red", "blue"}) {
        auto gift = std::make_shared<GiftReward>();
        gift->handlerID = "gift";
        gift->wrapping = wrapping;
        offer->gifts.push_back(gift);
    }
    return offer;
}

class OfferTest : public ServicesTest, public IRewardHandler {
protected:
    void SetUp() override {
        platform.Store().decision = Decision::Accept;
        Launch();
        Listen();
    }

    void AddServices(Core& core) override {
        auto offers = std::make_unique<OfferServiceCreator>();
        // Makes the offer controller pay the rewards itself. With the creator's own settings it
        // does not, as the last test shows.
        offers->settings.autoConsume = true;
        core.serviceCreators.push_back(std::make_unique<RewardServiceCreator>());
        core.serviceCreators.push_back(std::move(offers));
        core.serviceCreators.push_back(std::make_unique<StoreServiceCreator>());
    }

    // Needs launched services, and has to be called again after Relaunch if the test still wants
    // to hear anything. A result of "blue", "red", "a" means that the rewards were paid before the
    // purchase was announced.
    void Listen() {
        Core::GetService<RewardManager>()->RegisterRewardHandler(this);
        Offers().OnOfferPurchased.AddListener(
            [this](const OfferHandle& offer, const StoreProduct*) { heard.push_back(offer->definition->name); });
        Offers().OnOfferPurchaseFailed.AddListener(
            [this](StoreResult result) { heard.push_back(std::to_string(static_cast<int>(result))); });
    }

    std::vector<std::string> handlerID() const override { return {"gift"}; }
    void ConsumeReward(const RewardSystem::RewardDefinition& reward) override {
        heard.push_back(dynamic_cast<const GiftReward&>(reward).wrapping);
    }

    static OfferController& Offers() { return *Core::GetService<OfferController>(); }

    static void StartTimeline(OfferTimeline::OfferList offers, int index = 0) {
        auto timeline = std::make_shared<OfferV1ConversionTimeline>();
        timeline->timelineID = "Starter";
        timeline->currentIndex = index;
        timeline->SetOffers(std::move(offers));
        Offers().SetupNewOfferTimeline(timeline);
    }

    // Joins the name and the place in the timeline, counted from 1, as in "a1". A null entry gives
    // "none" as well, so "none" does not prove that the timeline has ended.
    static std::string Next() {
        if (!Offers().ActivateNextOfferInTimeline()) return "none";
        const OfferHandle offer = Offers().CurrentOffer();
        return offer->definition->name + std::to_string(offer->indexId.value());
    }

    // The answer comes in the Step, so the store's decision or failure has to be set before this
    // call.
    void BuyCurrent() {
        Offers().PurchaseOffer(Offers().CurrentOffer(), "shop");
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(OfferTest, ATimelineRunsExpiresAndPaysOnceAcrossARestart) {
    StartTimeline({MakeGiftOffer("a", TimeSpan::FromHours(2)), MakeGiftOffer("b")});
    EXPECT_EQ(Next(), "a1");
    // Two hours are 7200 seconds: at 7199 the offer is available, at exactly 7200 it is expiring.
    platform.Clock().Advance(2 * 3600 - 1);
    EXPECT_EQ(Offers().CheckCurrentOfferAvailabilityState(), OfferAvailabilityState::Available);
    platform.Clock().Advance(1);
    EXPECT_EQ(Offers().CheckCurrentOfferAvailabilityState(), OfferAvailabilityState::Expiring);

    Relaunch();
    Listen();
    // The store has not connected before the first Step after a launch, so there is no price yet.
    EXPECT_EQ(Offers().CurrentOffer()->price(), std::nullopt);
    platform.Clock().Advance(90);
    Step();
    EXPECT_EQ(Offers().CurrentOffer()->price(), "$0.99");
    // An offer past its end can still be bought while it is the current one, and it reports a
    // Time_Remaining of -1.
    BuyCurrent();
    EXPECT_THAT(heard, ElementsAre("blue", "red", "a"));
    EXPECT_EQ(platform.Store().orders.at(0).details,
              (PurchaseDetails{{"Tier", "Starter"}, {"Tier_Step", 1}, {"Time_Remaining", -1}}));
    Offers().ConsumeCurrentOffer();

    Relaunch();
    EXPECT_EQ(Offers().CheckCurrentOfferAvailabilityState(), OfferAvailabilityState::None);
    EXPECT_EQ(Next(), "none");
    // Consuming the offer blocks new ones, and the block outlasts the restart until it is lifted
    // here. The timeline then goes on with its second offer and wraps round to the first.
    Offers().EnableOffer();
    EXPECT_EQ(Next(), "b2");
    EXPECT_EQ(Next(), "a1");
}

TEST_F(OfferTest, ATimelineRestartsAtABadIndexAndStepsOverAGap) {
    EXPECT_EQ(Next(), "none");
    // An index of -7 lies outside the list, so the timeline begins at its first entry. The null
    // entry activates nothing but still uses up its turn, which is why the last offer keeps the
    // number 3.
    StartTimeline({MakeGiftOffer("a"), nullptr, MakeGiftOffer("c")}, -7);
    EXPECT_EQ(Next(), "a1");
    EXPECT_EQ(Next(), "none");
    EXPECT_EQ(Next(), "c3");
}

TEST_F(OfferTest, ACancelledPurchaseChangesNothingAndADuplicateCountsAsBought) {
    Step();
    ASSERT_TRUE(Offers().CreateOffer(MakeGiftOffer("a")));
    EXPECT_EQ(Offers().CurrentOffer()->EndTime(), DateTime::MaxValue());
    platform.Store().decision = Decision::Decline;
    BuyCurrent();
    // An offer made outside a timeline reports "NoTimeline" and step -1. As it never ends, its
    // remaining time is the largest int.
    EXPECT_EQ(platform.Store().orders.at(0).details,
              (PurchaseDetails{{"Tier", "NoTimeline"}, {"Tier_Step", -1}, {"Time_Remaining", 2147483647}}));

    ASSERT_TRUE(Offers().CreateOffer(MakeGiftOffer("b")));
    platform.Store().failure = StoreResult::DuplicateTransaction;
    BuyCurrent();
    EXPECT_THAT(heard, ElementsAre("204", "blue", "red", "b"));
    // The declined purchase left room for "b", but a purchase that counts as bought closes the way
    // for another offer.
    EXPECT_FALSE(Offers().CreateOffer(MakeGiftOffer("c")));
}

TEST_F(OfferTest, AnOfferThatEndsDuringItsPurchaseIsStillPaid) {
    Step();
    Offers().CreateOffer(MakeGiftOffer("a"));
    Offers().PurchaseOffer(Offers().CurrentOffer(), "shop");
    // The current offer is gone before the store answers, so the payment has to rest on the offer
    // that the request was made for, not on the one current at that time.
    Offers().DiscardCurrentOffer();
    Step();
    EXPECT_THAT(heard, ElementsAre("blue", "red", "a"));
}

TEST_F(OfferTest, LoadsVersionOneAndSavesItAsVersionTwo) {
    // Version 1 has the definition at the top level, where version 2 puts it inside "offer". The
    // restart saves what was read and loads it again.
    Offers().LoadGameData(1, R"({"definition":{"$type":"GiftOffer","name":"old","productId":"p"},"indexId":4})");
    Offers().OfferTimelineController().LoadGameData(
        1, R"({"timelineID":"T","currentIndex":1,"Offers":[{"name":"x"},{"name":"y","Rewards":[{"amount":3}]}]})");
    Relaunch();
    EXPECT_EQ(Offers().CurrentOffer()->definition->name, "old");
    EXPECT_EQ(Next(), "y2");
    EXPECT_EQ(Offers().CurrentOffer()->definition->Rewards().at(0)->amount, 3);
}

TEST_F(OfferTest, AStoredOfferThatCannotBeUsedIsDropped) {
    int discards = 0;
    Offers().OnOfferDiscarded.AddListener([&] { ++discards; });
    Offers().LoadGameData(2, R"({"offer":{"definition":null},"canMakeNewOffer":true})");
    EXPECT_EQ(discards, 1);
    Offers().LoadGameData(2, R"({"offer":{"definition":{"$type":"Retired"}}})");
    // The single error belongs to the unknown type; the null definition before it was dropped with
    // a discard event alone.
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
    EXPECT_EQ(Offers().CurrentOffer(), nullptr);
}

TEST_F(OfferTest, DefinitionsAreEqualWhenOnlyOneHasADuration) {
    const auto offer = MakeGiftOffer("a", TimeSpan::FromHours(1));
    const auto other = MakeGiftOffer("a", TimeSpan::FromHours(2));
    EXPECT_FALSE(OfferDefinition::Equals(offer.get(), other.get()));
    // Only the duration goes: both definitions are still marked as timed. Durations are compared
    // when both sides have one.
    other->duration.reset();
    EXPECT_TRUE(OfferDefinition::Equals(offer.get(), other.get()));
    EXPECT_FALSE(OfferDefinition::Equals(offer.get(), nullptr));
}

// The shop pays an offer when it consumes the product.
TEST_F(OfferTest, TheGamesSettingsLeaveThePayingToTheShop) {
    Step();
    // A second controller beside the service, sharing its store and reward manager. The fixture
    // listens to the service's events, not to this one's, so the empty list at the end proves that
    // no gift was paid and says nothing about the purchase event.
    OfferController offers(OfferServiceCreator().settings);
    offers.Initialize();
    offers.CreateOffer(MakeGiftOffer("a"));
    offers.PurchaseOffer(offers.CurrentOffer(), "shop");
    Step();
    EXPECT_FALSE(offers.CreateOffer(MakeGiftOffer("b")));
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
