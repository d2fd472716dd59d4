// The state of the shop: the two free boxes and their timers, the daily deals, the paid offer, and a hidden widget for
// each store product, which the screens copy.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "economy/deals/daily_deal_controller.h"
#include "framework/events/typed_events.h"
#include "game/root/persisted_game_behaviour.h"
#include "services/offers/offer_definition.h"

class IIAPClaimable;
class OfferController;
class OfferRewardHandler;
class OfferTimelineQV27;
struct ShopLootboxItem;
struct ShopSettings;

struct DailyDealData {
    DailyDeals::DailyDealDefinition definition;
    bool purchased = false;

    RECORD(DailyDealData, definition, purchased);
};

// An offer that has been made, and whose rewards are paid when its product is consumed.
struct OfferRewardsProductID {
    std::string name;
    RewardSystem::Rewards rewards;
    std::string productId;

    RECORD(OfferRewardsProductID, name, rewards, productId);
};

struct ShopSaveState {
    // All times are UTC.
    DateTime lastOpenedShopGiftTime;
    DateTime nextShopGiftBoxTime = DateTime::MaxValue();
    int numOfOpenedGiftBoxes = 0; // on the day of the last one
    int dailyDealsRefreshCounter = 0;
    DateTime dailyDealsStartTimestamp;
    std::vector<std::optional<DailyDealData>> dailyDeals;
    bool seenNewDailyDeal = false;
    int runsToUnlockOfferPack = -1; // until the shop is unlocked
    DateTime nextOfferTime;
    int curTimelineIndex = 0;
    std::optional<OfferRewardsProductID> lastPurchasedOffer;
    LootboxID givenRotatingLootbox = LootboxID::Invalid; // left out of the draw

    RECORD(ShopSaveState, lastOpenedShopGiftTime, nextShopGiftBoxTime, numOfOpenedGiftBoxes, dailyDealsRefreshCounter,
           dailyDealsStartTimestamp, dailyDeals, seenNewDailyDeal, runsToUnlockOfferPack, nextOfferTime,
           curTimelineIndex, lastPurchasedOffer, givenRotatingLootbox);
};

class ShopController : public PersistedGameBehaviour<ShopSaveState> {
public:
    static constexpr const char* offlineText = "Offline";
    static constexpr const char* currencyIapIdentifierPrefix = "pack_";
    static constexpr const char* hardCurrencyIapIdentifier = "hard";
    static constexpr const char* battlePassIapIdentifier = "battle_pass";

    static inline const std::string saveKey = RecordKey("Shop");

    std::string PersistedFieldName() const override { return saveKey; }
    void HandleUpdate() override;

    const ShopSettings& Settings() const;

    // Buying only records that the box was taken; the widget grants it.
    bool IsGiftBoxReady() const { return isGiftBoxReady; }
    DateTime NextShopGiftBoxTime() const { return State().nextShopGiftBoxTime; }
    void BuyGiftbox();
    bool IsRVBoxReady() const { return isRVBoxReady; }
    DateTime NextRvBoxTime() const;
    void BuyRVBox();

    // The box of a world that the player has reached, but never the last world's. `Invalid` when there is none.
    LootboxID GetRandomAvailableRotatingLootbox() const;
    static LootboxID DrawRotatingLootbox(std::span<const LootboxID> worldBoxes, int unlockedWorldIndex,
                                         LootboxID excluded);

    // These two may answer none.
    const ShopLootboxItem* GetShopItemForLootboxDefinition(const LootboxDefinition& box) const;
    IIAPClaimable* FindClaimablePrefabForProductId(std::string_view productId) const;

    // One for each position; the empty ones come last in a new set.
    const std::vector<std::optional<DailyDealData>>& DailyDeals() const { return State().dailyDeals; }
    DateTime DailyDealsEndTime() const;
    DateTime NextRvRerollDailyDeals() const;
    bool IsFreeDailyDealAvailable() const;
    // It is for the widget to stop selling a deal that has been bought.
    bool TryPurchasingDailyDeal(int index, Node* source);
    void RerollDailyDeals();
    void TryFillingEmptyDeals();

    ::OfferController& OfferController() const { return *offerController; }
    const std::optional<OfferRewardsProductID>& LastPurchasedOffer() const { return State().lastPurchasedOffer; }
    // Pays the pending offer, if that is the product's.
    void TryConsumeOffer(std::string_view productID, Node* source);

    BoolEvent onGiftAvailableChanged;
    BoolEvent onRVAvailableChanged;
    BoolEvent onFreeDealAvailableChanged;
    Event<> onRefreshDailyDeals;
    Event<> onRefreshTimer;

    Ref<OfferRewardHandler> offerRewardHandler;

private:
    void OnInitialize() override;
    void BringBackFutureTimes();

    bool WasGiftBoxTakenToday() const;
    void UpdateNextGiftBoxTime();
    void CheckGiftBox();
    void UpdateRVBoxState();
    void ScheduleNotifications();

    void BuildProductWidgets();
    template <class Item>
    void AddProductWidget(const Template& widget, const Item& item);
    void RefreshPrices();

    int UnlockedWorldNumber() const;
    void BringBackDealsWindow();
    void CheckDailyDealsRefresh();
    void GenerateDailyDeals();
    bool PayFor(const ::DailyDeals::DailyDealDefinition& deal);

    // Once the caller has granted what was taken, so that no save holds the one without the other.
    void SaveGameAtEndOfFrame();
    Sequence SaveGameAfterFrame();

    void SetUpOffers();
    void BringBackNextOfferTime();
    const std::shared_ptr<OfferTimelineQV27>& CurrentTimeline();
    void SetNextOfferTime(TimeSpan extra = {});
    void HandleOffers();
    void ActivateNextOfferInTimeline();
    void OnOfferDiscarded(OfferHandle offer);

    std::vector<Ref<IIAPClaimable>> claimables;
    ::DailyDeals::DailyDealController dailyDealController{*this};
    bool isGiftBoxReady = false;
    bool isRVBoxReady = false;
    Ref<::OfferController> offerController;
    SequenceHandle pendingSave;
};
