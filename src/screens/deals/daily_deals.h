// The shop's daily deals: a row of deal cards, the time left until the next set, and a video that rerolls the set.
// Each card draws its reward through an offer entry, which the offer pack uses too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/rewards/reward.h"
#include "economy/shop/shop_controller.h"
#include "engine/ui/place.h"
#include "screens/shop/shop_screen.h"

class CardUI;
class Image;
class SmartButton;
class Text;
class UI_CountdownTimer;
class UI_OfferEntry;

// One way of drawing a reward inside an offer entry.
class UI_BaseOfferEntryItem : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    virtual void Initialize(UI_OfferEntry& parent);
    virtual bool IsRewardType(RewardType type) const = 0;
    virtual void UpdateVisuals(const Reward& reward) = 0;
    // Shows itself exactly for its kind of reward.
    void Handle(const Reward& reward);

    Ref<UI_OfferEntry> controller;
    bool isFromOfferPack = false;
};

class UI_OfferEntryCard : public UI_BaseOfferEntryItem {
public:
    bool IsRewardType(RewardType type) const override { return type == RewardType::Card; }
    void UpdateVisuals(const Reward& reward) override;

    Ref<CardUI> card;
};

class UI_OfferEntryCurrency : public UI_BaseOfferEntryItem {
public:
    bool IsRewardType(RewardType type) const override {
        return type == RewardType::Currency_Medium || type == RewardType::Currency_Hard;
    }
    void UpdateVisuals(const Reward& reward) override;

    Ref<Text> currencyAmount;
};

class UI_OfferEntryLootbox : public UI_BaseOfferEntryItem {
public:
    void Initialize(UI_OfferEntry& parent) override;
    bool IsRewardType(RewardType type) const override { return type == RewardType::Lootbox; }
    void UpdateVisuals(const Reward& reward) override;

    Ref<SmartButton> infoButton;
    Ref<Image> infoIcon;
    Ref<Image> infoExclamationMark;
    Ref<Text> cardAmount;
    Ref<Text> entryAmount;
    LootboxID lootboxID = LootboxID::Invalid;

private:
    void OnInfoClick();
};

class UI_OfferEntry : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    // May run again; it adds nothing twice.
    void Initialize(GameBehaviour& parent) override;
    // Throws for no reward.
    void UpdateVisuals(const Reward* reward);
    void SetAsOfferPackEntry(bool fromOfferPack);

    Ref<Image> entryImage;
    Ref<Image> entryGlow;
    std::vector<Ref<UI_BaseOfferEntryItem>> entryItems;
};

class UI_ShopDailyDeals;

class UI_DailyDealEntry : public GameBehaviour {
public:
    enum class DealState { Unavailable = 0, ForSale = 1, CannotAfford = 2, Sold = 3, MaxedOut = 4 };

    using GameBehaviour::Initialize;
    virtual void Initialize(UI_ShopDailyDeals& parent, int index);
    void RefreshDeal(const std::optional<DailyDealData>& data);
    void UpdateData(const std::optional<DailyDealData>& data);
    void UpdateVisuals(DealState state);
    void Buy();
    void OnCannotAfford();

    DealState State() const { return currentState; }
    std::int64_t TotalPrice() const { return totalPrice; }

    Ref<UI_OfferEntry> entry;
    int index = -1;
    Ref<UI_ShopDailyDeals> controller;
    Ref<SmartButton> buyButton;
    Ref<SmartButton> buyButtonUnavailable;
    Ref<Text> priceMedium;
    Ref<Text> priceHard;
    Ref<Node> freeText;
    Ref<Text> priceUnavailableMedium;
    Ref<Text> priceUnavailableHard;
    Ref<Node> soldSign;
    Ref<Text> soldButton;
    Ref<Node> unavailableSign;
    Ref<Text> unlockText;
    Ref<Node> maxedButton;
    Ref<Animator> animator;

private:
    void EvaluateForSale();
    void OnWalletChanged(std::int64_t /*amount*/);
    void OnCardAdded(CardID id);
    Sequence Refreshing(std::optional<DailyDealData> data);

    DealState currentState = DealState::Unavailable;
    std::optional<DailyDealData> deal;
    std::int64_t totalPrice = 0;
    SequenceHandle refreshing;
};

class UI_ShopDailyDeals : public UI_ShopSection {
public:
    void Initialize(UI_Shop& parent) override;
    void GenerateContent() override;
    void CleanUp() override {}
    void Refresh() override { GenerateContent(); }
    void HandleUpdate() override;

    void RefreshDeals();
    bool TryBuyingDailyDeal(int index);
    void UpdateDeals();
    void UpdateRVButton();

    std::vector<Ref<UI_DailyDealEntry>> deals;
    Ref<UI_CountdownTimer> timer;
    Ref<UI_CountdownTimer> rerollTimer;
    Ref<SmartButton> rvButton;
    Ref<SmartButton> rvButtonOffline;
    Ref<Node> rvTimerObject;

private:
    void OnRerollClick();
    void OnRerollVideoEnded(bool rewarded);
    void OnWindowStarted();
};

// The section's widgets and six deal cards, for the shop to place in its list.
UI_ShopDailyDeals& BuildShopDailyDeals(Node& list);
// A reward entry of the given size, with all three kinds of item.
UI_OfferEntry& BuildOfferEntry(Node& parent, std::string name, const Place& place);
// Gives an entry of a kind of its own the parts of one, on its node.
void FillOfferEntry(UI_OfferEntry& entry);
