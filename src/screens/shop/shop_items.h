// The things on sale in the shop: chests for coins or gems, the free gift and video chests, coin packs for gems, and
// gem packs for real money. A gem pack also serves as the view of a bought pack in the claim pop-up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/shop/shop_settings.h"
#include "economy/shop/shop_widgets.h"
#include "engine/scene/node.h"
#include "game/root/game_behaviour.h"
#include "ui/kit/theme.h"

class Animator;
class Image;
struct LootboxDefinition;
class SmartButton;
class Text;
class UI_CountdownTimer;

class ShopItemBaseUI : public GameBehaviour {
public:
    // Answers whether the purchase went ahead.
    virtual bool OnClickBuy() = 0;

    Event<> onCantAfford;
    Ref<SmartButton> buyButton;

protected:
    void OnInitialize() override;

private:
    void ClickBuy() { OnClickBuy(); }
};

// A chest bought with coins or gems.
class ShopLootboxUI : public ShopItemBaseUI {
public:
    bool OnClickBuy() override;
    virtual bool SetPriceText() const { return true; }
    virtual void SetupLootboxButton(const ShopLootboxItem& item);
    virtual void SetBoxName();
    virtual void OnInfoClick();

    const std::optional<ShopLootboxItem>& Item() const { return shopLootboxItem; }

    Ref<SmartButton> infoButton;
    Ref<Text> boxName;
    Ref<Text> priceText;
    Ref<Text> cardText;
    // The chest's picture; none keeps the one it was built with.
    Ref<Image> chestIcon;

protected:
    void OnInitialize() override;
    void ShowHeldBack();
    // Grants one box of the item's kind.
    void GrantBox(bool isStorePurchase);

    std::optional<ShopLootboxItem> shopLootboxItem;
    LootboxDefinition* lootbox = nullptr;
};

// Free once its timer has run out.
class ShopLootboxGiftUI : public ShopLootboxUI {
public:
    bool OnClickBuy() override;
    bool SetPriceText() const override { return false; }
    void SetupLootboxButton(const ShopLootboxItem& item) override;
    void UpdateWidget();
    void HandleUpdate() override;

    Ref<Animator> freeMarkerAnimator;
    Ref<UI_CountdownTimer> countdownTimer;

protected:
    void OnInitialize() override;
};

// Free for watching a video, once its timer has run out; a video needs the internet.
class ShopLootboxRVUI : public ShopLootboxUI {
public:
    bool OnClickBuy() override;
    bool SetPriceText() const override { return false; }
    void SetupLootboxButton(const ShopLootboxItem& item) override;
    void UpdateWidget();
    void CheckAvailability();
    void HandleUpdate() override;
    // A video needs the internet.
    bool IsAdAvailable() const;

    Ref<SmartButton> buyButtonOffline;
    Ref<Node> exclamationSticker;
    Ref<UI_CountdownTimer> countdownTimer;
    Ref<Animator> freeMarkerAnimator;
    bool hasShownRVButton = false;

protected:
    void OnInitialize() override;

private:
    void OnVideoEnded(bool rewarded);
};

// Coins for gems.
class ShopCoinUI : public ShopItemBaseUI {
public:
    bool OnClickBuy() override;
    void SetupCoinButton(const ShopCoinItem& item);

    Ref<Text> priceText;
    Ref<Text> coinText;
    Ref<Image> pile;

private:
    std::optional<ShopCoinItem> shopItem;
};

// Gems for real money. Its copies made for a socket follow the price that the store gives later.
class ShopHC_UI : public ShopProductWidget<ShopHardCurrencyItem> {
public:
    void SetupButton(const ShopHardCurrencyItem& value);
    void SetItem(const ShopHardCurrencyItem& value) override { SetupButton(value); }
    const std::optional<ShopHardCurrencyItem>& Item() const { return item; }

    std::string ID() const override { return item ? item->iapIdentifier : std::string(); }
    std::string Price() const override { return item ? item->price : std::string(); }
    Node* ParticleSource() const override;
    void SetupAsClaimable() override;
    void SetupAsPurchasable() override;
    IIAPClaimable& Instantiate(GameBehaviour& parent, Node& socket) const override;
    void UpdatePricing(const std::string& price) override;
    void UpdatePurchaseButtonState(bool canPurchase) override;

    int size = 0;
    Ref<SmartButton> buyButton;
    Ref<Text> priceText;
    Ref<Text> currencyText;
    Ref<Image> pile;
    Event<> onSetupAsClaimable;
    mutable std::vector<Ref<ShopHC_UI>> children; // copies may be gone
    // What made this widget, for its copies.
    Template build;

private:
    void OnInitialize() override;
    void OnClickBuy();

    std::optional<ShopHardCurrencyItem> item;
};

// The premium pass as a store product. It is only ever shown as bought; its copies share one record, so a price that
// comes later reaches them all.
class ShopBattlePass_UI : public ShopProductWidget<ShopBattlePassItem> {
public:
    void SetupButton(const ShopBattlePassItem& value) { item = std::make_shared<ShopBattlePassItem>(value); }
    void SetItem(const ShopBattlePassItem& value) override { SetupButton(value); }

    std::string ID() const override { return item ? item->iapIdentifier : std::string(); }
    std::string Price() const override { return item ? item->price : std::string(); }
    Node* ParticleSource() const override { return particleSource.Get(); }
    void SetupAsClaimable() override { GetNode().SetActive(true); }
    void SetupAsPurchasable() override {}
    IIAPClaimable& Instantiate(GameBehaviour& parent, Node& socket) const override;
    void UpdatePricing(const std::string& price) override;
    void UpdatePurchaseButtonState(bool /*canPurchase*/) override {}

    Ref<Node> particleSource;
    std::vector<Ref<IIAPClaimable>> children; // stays empty: the copies share the record instead

private:
    std::shared_ptr<ShopBattlePassItem> item;
};

// The chest cards, 330 wide for a paid chest and 504 for a free one; each starts hidden.
ShopLootboxUI& BuildShopLootbox(Node& parent, std::string name, Tone tone);
ShopLootboxGiftUI& BuildShopLootboxGift(Node& parent);
ShopLootboxRVUI& BuildShopLootboxRV(Node& parent);

// The three looks of a coin pack, from the smallest.
void BuildShopCoinPack1(Node& node);
void BuildShopCoinPack2(Node& node);
void BuildShopCoinPack3(Node& node);

// A gem pack whose pile suits `size` gems.
Template ShopHardCurrencyPack(int size);
void BuildShopBattlePass(Node& node);
