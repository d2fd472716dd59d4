/*
 * Plays a running game through its shop and checks what the player ends up with: free gift and
 * video boxes, daily deals, timed offers and store packs. The fixture wraps steps that several
 * tests share, such as losing a run to bring up an offer, buying through the test platform's store
 * and claiming what was bought. A test changes settings, served remote records or a saved state,
 * moves time on with Step, Run or PassHours, and reads the shop again. Where a Kill stands between
 * two steps, its place is part of what is tested.
 */
#include <functional>
#include <limits>

#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/economy_test.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/offers/offer_art.h"
#include "economy/rewards/reward_helper.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "economy/store/iap_manager.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/notifications/game_notification_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "screens/shop/shop_pages.h"
#include "services/offers/offer_controller.h"
#include "ui/pages/ui_page_controller.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ShopTest : public EconomyTest {
protected:
    ShopController& Shop() { return game->Shop(); }
    DailyDeals::DailyDealSettings& DealSettings() { return game->GameSettings().shop->dailyDeals; }
    int DealSets() { return Shop().State().dailyDealsRefreshCounter; }
    std::ptrdiff_t DealCount() {
        return std::ranges::count_if(Shop().DailyDeals(), [](const auto& deal) { return deal.has_value(); });
    }

    // Brings up an offer by losing a run. The check before the loss shows that the loss makes the
    // offer, not the step into the menu. An ASSERT that fails here ends this helper alone, and the
    // calling test goes on.
    void StartOffer() {
        Step();
        game->GameMode().SetRunState(RunState::Menu);
        Step();
        ASSERT_FALSE(Shop().OfferController().CurrentOffer());
        game->GameMode().HandleRunLost();
        Step();
        ASSERT_TRUE(Shop().OfferController().CurrentOffer());
    }

    // Answers what the waiting screen is told at the end.
    std::vector<std::string> Buy(const std::string& product, Decision decision) {
        Step(5);
        std::vector<std::string> messages;
        // The listener writes into a local vector by reference, so it has to be removed before the
        // function returns. game.Get() is the key under which it is added and removed.
        game->IAP().onRequestEnded.AddListener(game.Get(), [&](const std::string& text) { messages.push_back(text); });
        platform.Store().decision = decision;
        // The product is asked for twice with no step between. A plain accepted purchase still
        // gives one message, the empty text of a success; a pack left unclaimed gives two, a
        // failure and then the empty text.
        game->IAP().PurchaseProduct(product, IAPPlacement::STORE);
        game->IAP().PurchaseProduct(product, IAPPlacement::STORE);
        Step(5);
        game->IAP().onRequestEnded.RemoveListeners(game.Get());
        return messages;
    }

    // The claim pop-up takes each bought product off the queue itself, and pays it when it is closed.
    UIPage_IAPClaimPopup& ClaimPopUp() { return *game->UIPages().iapClaimPopup; }

    void ClaimQueue() {
        Step(5);
        while (const StoreProduct* product = game->IAP().GetNextClaimable()) game->IAP().Claim(*product, nullptr);
    }

    void ClaimAll() {
        Step(5);
        // Closing a pop-up pays its product, and the run after it gives the next one time to show.
        // The limit of ten keeps a pop-up that does not clear from hanging the test.
        for (int shown = 0; shown < 10 && ClaimPopUp().Claiming(); ++shown) {
            ClaimPopUp().Close();
            Run(0.5f);
        }
        ClaimQueue();
    }
};

// Until its first video, a cooldown is added to the first day of the calendar; a longer one than the calendar holds
// would otherwise throw at every launch.
TEST_F(ShopTest, AVideoCooldownThatCannotBeAddedToADateIsRefusedAndTheShopStillStarts) {
    const GameAdSettingsData authored = GameAdSettingsData::Authored();
    const TimeSpan hour = TimeSpan::FromHours(1);
    // The record stands or falls as a whole. In the second case the box cooldown is minus one hour
    // and the reroll an acceptable one hour, yet both fields are expected to keep their authored
    // values.
    const struct {
        TimeSpan box, reroll;
        bool accepted;
    } cases[] = {
        {hour, TimeSpan::FromHours(2), true},
        {-hour, hour, false},
        {hour, -hour, false},
        {TimeSpan::FromDays(5000.0 * 366), hour, false},
    };
    for (const auto& [box, reroll, accepted] : cases) {
        SCOPED_TRACE(box.Ticks());
        GameAdSettingsData served = DeepCopy(authored);
        served.freeLootbox.rvBoxCooldown = box;
        served.dailyDeals.rvDailyDealsReroll = reroll;
        platform.RemoteConfig().served["gameAd_settings"] = ToJson(served);
        Relaunch();
        Step();
        const GameAdSettingsData& used = game->GameAds().Settings();
        EXPECT_EQ(used.freeLootbox.rvBoxCooldown.Span(), accepted ? box : authored.freeLootbox.rvBoxCooldown.Span());
        EXPECT_EQ(used.dailyDeals.rvDailyDealsReroll.Span(),
                  accepted ? reroll : authored.dailyDeals.rvDailyDealsReroll.Span());
        EXPECT_TRUE(Shop().IsRVBoxReady());
        TakeLoggedErrors();
    }
}

// A damaged save may hold the last moment there is: it launches rather than throwing at every launch or frame, what
// waits from that moment is taken as begun today, as any saved time after now is, and a box taken waits afresh.
TEST_F(ShopTest, ASaveDatedOnTheLastDayStillLaunchesAndTheShopWorks) {
    const DateTime last = DateTime::MaxValue();
    KillWithSaved<GameAdState>(GameAdController::SAVE_GameAdController, [&](GameAdState& saved) {
        saved.lastOpenedShopRVTime = saved.lastDailyDealsRerolled = last;
    });
    KillWithSaved<ShopSaveState>(Shop().PersistedFieldName(), [&](ShopSaveState& saved) {
        saved.lastOpenedShopGiftTime = saved.dailyDealsStartTimestamp = last;
    });
    PassHours(1);
    for (const DateTime end : {Shop().NextShopGiftBoxTime(), Shop().NextRvBoxTime(), Shop().DailyDealsEndTime(),
                               Shop().NextRvRerollDailyDeals()}) {
        // A wait counted from the saved last moment could not end this soon, while one counted
        // from today ends within a day. The bound shows which start was used.
        EXPECT_LE(end, GameController::CurrentTimeUtc() + TimeSpan::FromDays(1));
    }
    Shop().BuyGiftbox();
    Shop().BuyRVBox();
    PassHours(24);
    EXPECT_TRUE(Shop().IsGiftBoxReady());
    EXPECT_TRUE(Shop().IsRVBoxReady());
}

// A damaged save may hold a counter at the most an int holds; counting on keeps it there instead of overflowing.
TEST_F(ShopTest, ACountAtTheLimitOfAnIntStaysThere) {
    constexpr int most = std::numeric_limits<int>::max();
    KillWithSaved<GameAdState>(GameAdController::SAVE_GameAdController,
                               [](GameAdState& saved) { saved.shopRVCount = most; });
    KillWithSaved<ShopSaveState>(Shop().PersistedFieldName(), [](ShopSaveState& saved) {
        saved.lastOpenedShopGiftTime = GameController::CurrentTimeUtc(); // the boxes are counted for the day
        saved.numOfOpenedGiftBoxes = saved.dailyDealsRefreshCounter = most;
    });
    const struct {
        const char* name;
        std::function<void()> count;
        std::function<int()> counted;
    } cases[] = {
        {"gift boxes today", [&] { Shop().BuyGiftbox(); }, [&] { return Shop().State().numOfOpenedGiftBoxes; }},
        {"video boxes", [&] { Shop().BuyRVBox(); }, [&] { return game->GameAds().ShopRVCount(); }},
        {"sets of deals", [&] { Shop().RerollDailyDeals(); }, [&] { return DealSets(); }},
    };
    for (const auto& [name, count, counted] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(counted(), most);
        count();
        EXPECT_EQ(counted(), most);
    }
}

TEST_F(ShopTest, FollowsSoundRemoteRecordsOnly) {
    const auto startWith = [&](const char* gifts, const char* order) {
        platform.RemoteConfig().served["shop_settings"] = gifts;
        platform.RemoteConfig().served["shop_order_settings"] = order;
        Relaunch();
        return std::pair(Shop().Settings().remotableShopSettings.maxGiftBoxPerDay,
                         Shop().Settings().ShopSegmentOrder().front());
    };
    EXPECT_EQ(startWith(R"({"remoteSettings": {"giftBoxCooldown": {"ticks": 5}, "maxGiftBoxPerDay": 1}})",
                        R"({"remoteSettings": {"shopSegmentOrder": [2, 0]}})"),
              std::pair(1, ShopSection::HardCurrency));
    // The first record lacks giftBoxCooldown and the second breaks off in the middle of its JSON.
    // Neither is used in part, so the limit is 3 although the record itself says 1.
    EXPECT_EQ(startWith(R"({"remoteSettings": {"maxGiftBoxPerDay": 1}})", R"({"remoteSettings": )"),
              std::pair(3, ShopSection::StarterPack));
    TakeLoggedErrors();
}

TEST_F(ShopTest, GivesThreeGiftsEachLocalDayInAnyTimeZone) {
    for (const int zone : {0, 10, -8}) {
        SCOPED_TRACE(zone);
        platform.Clock().utcOffset = TimeSpan::FromHours(zone).Ticks();
        PassHours(48);
        // Moves to half past midnight of the next local day: at 10:00 it passes 14.5 hours and
        // lands on 00:30. The half hour keeps the hourly samples clear of the day's edge.
        PassHours(24.5 - GameController::CurrentTimeLocal().TimeOfDay().TotalHours());
        std::vector<int> hoursTaken;
        for (int hour = 0; hour < 48; ++hour) {
            if (Shop().IsGiftBoxReady()) {
                hoursTaken.push_back(hour);
                Shop().BuyGiftbox();
            }
            platform.Clock().Advance(3600);
            Step(2);
        }
        // Hour 0 is 00:30, so the gifts fall at 00:30, 02:30 and 04:30. A box is not ready one
        // hour after the last one but is after two, and the fourth has to wait for hour 24, which
        // is 00:30 of the next day.
        EXPECT_THAT(hoursTaken, ElementsAre(0, 2, 4, 24, 26, 28));
    }
}

// The services save on their own clock; a save of theirs between taking a free box and the game's next save must not
// keep the one without the other.
TEST_F(ShopTest, AFreeBoxTakenIsKeptWithItsBoxWhateverSavesComeBetween) {
    game->Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    Run(12);
    Root().SaveData();
    ASSERT_TRUE(Shop().IsGiftBoxReady());
    const int boxes = game->Lootboxes().LootboxQueueCount();
    // BuyGiftbox counts the gift as taken, and the HandlePayload call after it pays the box
    // itself. These are the two halves that have to come through the kill together.
    Shop().BuyGiftbox();
    RewardHelper::HandlePayload(RewardDefinition(LootboxID::Gift_Box, 1), Root(), nullptr, false);
    Run(10);
    Kill();
    EXPECT_EQ(Shop().State().numOfOpenedGiftBoxes, 1);
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), boxes + 1);
}

TEST_F(ShopTest, LeavesOneReminderForEachBoxThatIsWaitedFor) {
    game->Notifications().PermissionPromptReply(true);
    Shop().BuyGiftbox();
    const auto remindersAfterLeaving = [&] {
        for (const auto event : {LifecycleEvent::Resumed, LifecycleEvent::FocusGained, LifecycleEvent::FocusLost,
                                 LifecycleEvent::Paused}) {
            platform.Input().Push(event);
            Step();
        }
        return platform.Notifications().Scheduled().size();
    };
    const auto withGift = remindersAfterLeaving();
    EXPECT_GE(withGift, 1u);
    // Leaving a second time must replace the earlier reminders; if they were added again, the
    // count would grow with every trip.
    EXPECT_EQ(remindersAfterLeaving(), withGift);
    Shop().BuyRVBox();
    EXPECT_FALSE(Shop().IsRVBoxReady());
    EXPECT_EQ(remindersAfterLeaving(), withGift + 1);
}

TEST_F(ShopTest, DealsAreSoldKeptOverARestartAndRenewedAtMidnight) {
    Step();
    ASSERT_EQ(DealCount(), 3);
    EXPECT_TRUE(Shop().IsFreeDailyDealAvailable());
    EXPECT_TRUE(Shop().TryPurchasingDailyDeal(0, nullptr));
    EXPECT_FALSE(Shop().TryPurchasingDailyDeal(5, nullptr));

    const DailyDeals::DailyDealDefinition deal = Shop().DailyDeals()[1]->definition;
    const auto copies = [&] { return game->CardCollection().GetData(deal.reward.CardID())->total; };
    const auto copiesBefore = copies();
    // Empties the purse and fills it to one coin short of the price, so that the refusal and the
    // sale stand one coin apart. The sale then has to leave exactly 0.
    game->MediumCurrency().Spend(Coins(), "Test");
    game->MediumCurrency().Gain(deal.price - 1, "Test");
    EXPECT_FALSE(Shop().TryPurchasingDailyDeal(1, nullptr));
    game->MediumCurrency().Gain(1, "Test");
    EXPECT_TRUE(Shop().TryPurchasingDailyDeal(1, nullptr));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(copies(), copiesBefore + deal.reward.amount);
    EXPECT_EQ(TakeEventCount("Daily_Deal_Bought"), 2);

    Relaunch();
    // The set still stands at 11.9 hours and is renewed by 12.1, so midnight falls between the
    // two. Until then the purchased mark and the drawn reward have to come back from the save, not
    // from a new draw.
    PassHours(11.9);
    EXPECT_EQ(DealCount(), 3);
    EXPECT_FALSE(Shop().IsFreeDailyDealAvailable());
    EXPECT_TRUE(Shop().DailyDeals()[1]->purchased);
    EXPECT_EQ(Shop().DailyDeals()[1]->definition.reward.ToGameDefinition(), deal.reward.ToGameDefinition());
    PassHours(0.2);
    EXPECT_TRUE(Shop().IsFreeDailyDealAvailable());

    Shop().RerollDailyDeals();
    // The first set, the one dealt at midnight and this reroll make three.
    EXPECT_EQ(DealSets(), 3);
    EXPECT_GT(Shop().NextRvRerollDailyDeals(), GameController::CurrentTimeUtc());
}

TEST_F(ShopTest, AWindowThatEndsBeforeItsDayIsNotRenewedEveryFrame) {
    // The deals are then over while their day is not. If their end alone asked for new ones, the
    // counter would climb with the five steps; it has to stay at the first set.
    DealSettings().dealsRefreshInterval = TimeSpan::FromHours(6);
    Step(5);
    EXPECT_EQ(DealSets(), 1);
}

TEST_F(ShopTest, ASetHoldsNoCardTwiceEvenWhenItIsFilledAfterARestart) {
    // Asks for hero upgrades in the odd slots and common cards in the even ones, so that several
    // slots want the same kind of card. Below 6 slots the last two get no kind at all. The 2 at
    // the end of slotsUnlock, where the others are 1, keeps the sixth deal empty even when its
    // kind is set.
    const auto askForCommons = [&](int slots) {
        auto& world = DealSettings().worlds.front();
        world.slot1 = world.slot3 = world.slot5 = {{DailyDealType::HeroUpgrade}};
        world.slot2 = world.slot4 = world.slot6 = {{DailyDealType::Card_Common}};
        if (slots < 6) world.slot5 = world.slot6 = {};
        DealSettings().slotsUnlock = {1, 1, 1, 1, 1, 2};
    };
    for (int round = 0; round < 4; ++round) {
        askForCommons(4);
        Shop().RerollDailyDeals();
        Relaunch();
        const auto before = DealCount();
        // Now the fifth slot is filled beside deals that came from the save, and the cards of
        // those deals have to count as taken.
        askForCommons(6);
        Shop().TryFillingEmptyDeals();
        EXPECT_GT(DealCount(), before);
        EXPECT_FALSE(Shop().DailyDeals()[5]);
        std::set<CardID> cards;
        for (const auto& deal : Shop().DailyDeals()) {
            EXPECT_TRUE(!deal || cards.insert(deal->definition.reward.CardID()).second);
        }
    }
}

TEST_F(ShopTest, TheRotatingBoxIsNeverTheLastWorldsAndWithoutOneThereIsNoDeal) {
    const LootboxID boxes[] = {LootboxID::Medieval_Box, LootboxID::Modern_Box, LootboxID::Future_Box};
    for (int draw = 0; draw < 20; ++draw) {
        // The 2 lets in the first two boxes and the third argument rules out boxes[0], so
        // Modern_Box is the one answer left in all twenty draws.
        EXPECT_EQ(ShopController::DrawRotatingLootbox(boxes, 2, boxes[0]), boxes[1]);
    }
    EXPECT_EQ(ShopController::DrawRotatingLootbox(boxes, 0, boxes[0]), boxes[0]);

    game->GameSettings().campaign->worlds.resize(1);
    DealSettings().worlds.front().slot1 = {{DailyDealType::WorldChest}};
    EXPECT_FALSE(DailyDeals::DailyDealController(*game).RollSlotForWorldID(1, 1));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("returning invalid")));
}

TEST_F(ShopTest, EverythingOnSaleExists) {
    Step(5);
    auto& boxes = game->Lootboxes().Data();
    for (const ShopLootboxItem& item : Shop().Settings().lootboxes) EXPECT_TRUE(boxes.FindBox(item.lootboxID));
    for (const auto& timeline : Shop().Settings().timelines) {
        for (const auto& offer : timeline->offers) {
            const StoreProduct* product = game->IAP().GetEnabledProduct(offer->productId);
            // The store product must pay nothing itself, because the offer carries its own rewards
            // and the player could otherwise be paid twice.
            EXPECT_TRUE(product && product->payouts.empty() && offer->timed) << offer->productId;
            EXPECT_EQ(game->ArtSettings().offers->GetColorScheme(offer->colorScheme).id, offer->colorScheme);
            EXPECT_TRUE(boxes.FindBox(offer->GetRewardDefinitionOfType(RewardType::Lootbox)->LootboxId()));
        }
    }
}

TEST_F(ShopTest, AnOfferBoughtBetweenTwoKillsPaysOnceAndMovesToTheNextTimeline) {
    StartOffer();
    Kill();
    // LastPurchasedOffer holds the offer from the moment it is made, before a purchase, and is
    // empty again once the offer is paid or discarded. value() throws when there is none, which
    // ends the test here.
    Buy(Shop().LastPurchasedOffer().value().productId, Decision::Accept);
    Kill();
    // Read before the first ClaimAll. The second one, after another kill, must add nothing:
    // together they pay 150 gems and 2 boxes.
    const auto gems = Gems();
    const int boxes = game->Lootboxes().LootboxQueueCount();
    ClaimAll();
    EXPECT_FALSE(game->Lootboxes().IsOpeningDelayed());
    Kill();
    ClaimAll();
    EXPECT_EQ(Gems(), gems + 150);
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), boxes + 2);
    EXPECT_FALSE(Shop().OfferController().CurrentOffer());

    // The boxes wait unopened, so that their page holds back no offer.
    game->Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    game->UIPages().lootboxes->Close();
    PassHours(49);
    EXPECT_EQ(Shop().LastPurchasedOffer().value().productId, "offer_playing_1");
}

// Each holder lifts only its own hold: an offer paid while a battle-pass box flies leaves that box's hold in place.
TEST_F(ShopTest, AnOfferPaidDuringABattlePassClaimLeavesThePassHoldingTheBoxes) {
    StartOffer();
    game->BattlePass().GainExperience(400);
    ASSERT_TRUE(game->BattlePass().ClaimReward(0, BattlePassRewardType::Free, nullptr));
    const int boxes = game->Lootboxes().LootboxQueueCount();
    Shop().TryConsumeOffer(Shop().LastPurchasedOffer().value().productId, nullptr);
    EXPECT_GT(game->Lootboxes().LootboxQueueCount(), boxes);
    EXPECT_TRUE(game->Lootboxes().IsOpeningDelayed());
    // Five steps are too short for the pass to finish with its box, so the page stays away. The
    // longer run lets the pass lift its own hold, and the page then opens without being asked.
    Step(5);
    EXPECT_FALSE(game->UIPages().lootboxes->IsRequestedOrVisible());
    Run(1.6f);
    EXPECT_FALSE(game->Lootboxes().IsOpeningDelayed());
    EXPECT_TRUE(game->UIPages().lootboxes->IsRequestedOrVisible());
}

// The offer service keeps the offer, and the shop what it pays; a kill at any moment after a step finds both agreeing.
TEST_F(ShopTest, AnOfferMadeBoughtOrDiscardedOutlastsAKillAtOnce) {
    StartOffer();
    Kill();
    ASSERT_TRUE(Shop().OfferController().CurrentOffer());
    EXPECT_EQ(Shop().OfferController().CurrentOffer()->definition->productId,
              Shop().LastPurchasedOffer().value().productId);

    Run(25); // past the services' own save, which must not keep a stale offer either
    Buy(Shop().LastPurchasedOffer().value().productId, Decision::Accept);
    ClaimAll();
    Kill();
    EXPECT_FALSE(Shop().OfferController().CurrentOffer());
    EXPECT_FALSE(Shop().LastPurchasedOffer());

    game->Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    game->UIPages().lootboxes->Close();
    PassHours(49);
    ASSERT_TRUE(Shop().OfferController().CurrentOffer());
    Run(25);
    // No step lies between the discard and the kill, so the discard cannot rely on a later frame
    // to be kept. After the restart neither side may bring the offer back.
    Shop().OfferController().DiscardCurrentOffer();
    Kill();
    EXPECT_FALSE(Shop().OfferController().CurrentOffer());
    EXPECT_FALSE(Shop().LastPurchasedOffer());
}

TEST_F(ShopTest, AnExpiredOfferStaysUntilItIsDiscarded) {
    StartOffer();
    PassHours(100);
    EXPECT_EQ(Shop().OfferController().CheckCurrentOfferAvailabilityState(), OfferAvailabilityState::Expiring);
    Shop().OfferController().DiscardLastChanceOpportunity();
    // The wait for the next offer runs from the discard, not from the expiry: 23 hours after it
    // there is none, and at 24 there is one.
    PassHours(23);
    EXPECT_FALSE(Shop().LastPurchasedOffer());
    PassHours(1);
    // A milestone of the battle pass that unlocks in the menu shows itself first; the offer waits for it.
    game->UIPages().battlePassMilestones->Close();
    Run(1);
    EXPECT_EQ(Shop().LastPurchasedOffer().value().productId, "offer_starter_2");
}

TEST_F(ShopTest, APackLeftUnclaimedIsPaidOnceHoweverOftenItIsRestored) {
    const auto gems = Gems();
    EXPECT_THAT(Buy("pack_1", Decision::Decline), ElementsAre("Purchase failed. (204)"));
    EXPECT_THAT(Buy("pack_1", Decision::Accept), ElementsAre(""));
    Relaunch();
    EXPECT_THAT(Buy("pack_1", Decision::Accept), ElementsAre("Purchase failed. (206)", ""));

    // The pack has to be on the pop-up already when purchases are restored, because a second copy
    // could then enter the queue. ClaimQueue would pay the copy and Close the original, giving 160
    // gems instead of 80.
    const StoreProduct* onPopUp = ClaimPopUp().Claiming();
    ASSERT_TRUE(onPopUp);
    game->IAP().RestorePurchases();
    ClaimQueue();
    ClaimPopUp().Close();
    Kill();
    ClaimAll();
    EXPECT_EQ(Gems(), gems + 80);
}

} // namespace
