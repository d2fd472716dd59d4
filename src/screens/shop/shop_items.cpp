/*
 * Runs the shop's sale widgets, which are set up from item records and turn clicks into purchases.
 * Paid chests and coin packs check the wallet, spend, then pass a reward to RewardHelper. Gift and
 * video chests record the claim with the shop, grant the box and refresh, swapping the buy button
 * for a countdown according to the shop's clock. Gem packs send the purchase to the store. Gem
 * packs and the battle pass can also make copies of themselves, and later price changes have to
 * reach those copies.
 */
#include "screens/shop/shop_items.h"

#include "economy/ads/game_ad_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/rewards/reward_helper.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "framework/animation/animator_extension.h"
#include "framework/animation/animator_parameter.h"
#include "framework/logging/dev_log.h"
#include "framework/numbers/exponent.h"
#include "game/analytics/game_analytics.h"
#include "game/currencies/currency.h"
#include "game/notifications/game_notification_controller.h"
#include "game/root/game_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr int shortNumberThreshold = 7; // digits

const AnimatorParameter freeMarkerPlaying = "Playing";

void SetShown(const Ref<SmartButton>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void SetMarker(const Ref<Animator>& marker, bool playing) {
    if (!marker) return;
    marker->GetNode().SetActive(playing);
    AnimatorExtension::SetBool(marker, freeMarkerPlaying, playing);
}

} // namespace

// Initialising again, as the tutorial does, subscribes nothing twice.
void ShopItemBaseUI::OnInitialize() {
    buyButton->onClick.AddLazyListener(this, &ShopItemBaseUI::ClickBuy);
}

void ShopLootboxUI::OnInitialize() {
    ShopItemBaseUI::OnInitialize();
    if (infoButton) infoButton->onClick.AddLazyListener(this, &ShopLootboxUI::OnInfoClick);
    Tutorial().onTutorialChanged.AddLazyListener(this, &ShopLootboxUI::ShowHeldBack);
    // The listener above covers later tutorial changes; this call applies the state that holds
    // now.
    ShowHeldBack();
}

// While a lesson holds the chests' details back, their button does nothing, so it looks idle.
void ShopLootboxUI::ShowHeldBack() {
    if (infoButton) infoButton->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::LootboxInfoButton));
}

void ShopLootboxUI::SetupLootboxButton(const ShopLootboxItem& item) {
    shopLootboxItem = item;
    // Despite its name this only asks whether the chest has a price to show. Gift and video chests
    // answer false, and their priceText is never touched. A price of 500 becomes "<sprite=0> 500"
    // in medium currency and "<sprite=1> 500" otherwise.
    if (SetPriceText()) {
        const int sprite = item.currencyType == Card::ItemType::MediumCurrency ? 0 : 1;
        priceText->SetText(Format("<sprite={0}> {1}", sprite, item.price));
    }
    lootbox = GameSettings().lootbox->FindBox(item.lootboxID);
    SetBoxName();
    // The card count and the picture both come from the definition, so an unknown ID ends the
    // setup here.
    if (!lootbox) {
        DevLog::LogError("", Format("[ShopLootboxUI] SetupLootboxButton Lootbox {0} not found", item.lootboxID));
        return;
    }
    cardText->SetText(Format("x{0} cards", lootbox->GetCardCount()));
    if (chestIcon) chestIcon->SetSprite(ArtSettings().lootbox->GetRaritySettings(lootbox->boxType).chestIcon);
}

void ShopLootboxUI::SetBoxName() {
    boxName->SetText(shopLootboxItem ? shopLootboxItem->lootboxName : std::string());
}

bool ShopLootboxUI::OnClickBuy() {
    if (!shopLootboxItem) return false;
    const ShopLootboxItem& item = *shopLootboxItem;
    // The casts give both branches the common base type, so one reference can stand for either
    // wallet.
    LongCurrency& wallet = item.currencyType == Card::ItemType::MediumCurrency
                               ? static_cast<LongCurrency&>(MediumCurrency())
                               : static_cast<LongCurrency&>(HardCurrency());
    if (!wallet.CanAfford(item.price)) {
        onCantAfford.Invoke();
        return false;
    }
    wallet.Spend(item.price, "Shop lootbox: " + item.lootboxName);
    GrantBox(true);
    return true;
}

void ShopLootboxUI::GrantBox(bool isStorePurchase) {
    // Reads the item without a check, so callers must make sure that one is set. Paid chests pass
    // true for isStorePurchase, free ones false.
    RewardHelper::HandlePayload(RewardDefinition(shopLootboxItem->lootboxID, 1), GameController(), nullptr,
                                isStorePurchase);
}

void ShopLootboxUI::OnInfoClick() {
    // OnClickBuy is virtual, so buying from the info page takes the same path as the card's own
    // button, for gift and video chests too.
    if (shopLootboxItem) UIPages().OpenLootboxInfo(*shopLootboxItem, false, [this] { OnClickBuy(); });
}

void ShopLootboxGiftUI::OnInitialize() {
    ShopLootboxUI::OnInitialize();
    countdownTimer->Initialize(*this, std::nullopt);
    countdownTimer->onTimerCompleted.AddLazyListener(this, &ShopLootboxGiftUI::UpdateWidget);
}

void ShopLootboxGiftUI::SetupLootboxButton(const ShopLootboxItem& item) {
    ShopLootboxUI::SetupLootboxButton(item);
    UpdateWidget();
}

void ShopLootboxGiftUI::UpdateWidget() {
    const bool ready = Shop().IsGiftBoxReady();
    // The button and the countdown are always opposites here. HandleUpdate relies on that when it
    // takes the button's active state for what the widget currently shows.
    SetShown(buyButton, ready);
    SetMarker(freeMarkerAnimator, ready);
    countdownTimer->GetNode().SetActive(!ready);
    if (!ready) countdownTimer->OnSetEndTime(Shop().NextShopGiftBoxTime());
}

bool ShopLootboxGiftUI::OnClickBuy() {
    if (!shopLootboxItem) return false;
    // The claim must be recorded before UpdateWidget, which asks the shop afresh whether the gift
    // is ready.
    Shop().BuyGiftbox();
    GrantBox(false);
    UpdateWidget();
    Notifications().OpenPermissionPrompt();
    return true;
}

void ShopLootboxGiftUI::HandleUpdate() {
    // The shop's own clock may find the gift ready before the countdown has shown its end.
    if (Shop().IsGiftBoxReady() != buyButton->GetNode().IsActiveSelf()) UpdateWidget();
    countdownTimer->HandleUpdate();
}

void ShopLootboxRVUI::OnInitialize() {
    ShopLootboxUI::OnInitialize();
    // A click on the offline button looks at the connection again, and brings back the real buy
    // button if it has returned.
    if (buyButtonOffline) buyButtonOffline->onClick.AddLazyListener(this, &ShopLootboxRVUI::CheckAvailability);
    countdownTimer->Initialize(*this, std::nullopt);
    countdownTimer->onTimerCompleted.AddLazyListener(this, &ShopLootboxRVUI::UpdateWidget);
}

void ShopLootboxRVUI::SetupLootboxButton(const ShopLootboxItem& item) {
    ShopLootboxUI::SetupLootboxButton(item);
    UpdateWidget();
}

void ShopLootboxRVUI::UpdateWidget() {
    if (Shop().IsRVBoxReady()) {
        CheckAvailability();
        countdownTimer->GetNode().SetActive(false);
        SetMarker(freeMarkerAnimator, true);
        return;
    }
    SetShown(buyButton, false);
    SetShown(buyButtonOffline, false);
    if (exclamationSticker) exclamationSticker->SetActive(false);
    countdownTimer->GetNode().SetActive(true);
    const DateTime next = Shop().NextRvBoxTime();
    countdownTimer->OnSetEndTime(next);
    // Shows the new time at once instead of at the next update. An end already past is left out:
    // if the timer completed here, its listener would call UpdateWidget from inside itself.
    if (next > GameController::CurrentTimeUtc()) countdownTimer->HandleUpdate();
    SetMarker(freeMarkerAnimator, false);
}

bool ShopLootboxRVUI::IsAdAvailable() const {
    return HasInternet();
}

void ShopLootboxRVUI::CheckAvailability() {
    const bool ready = Shop().IsRVBoxReady();
    const bool online = IsAdAvailable();
    // A ready box shows the buy button and sticker when online, and the offline button when not. A
    // box that is not ready shows none of the three.
    if (exclamationSticker) exclamationSticker->SetActive(ready && online);
    SetShown(buyButton, ready && online);
    SetShown(buyButtonOffline, ready && !online);
    // An open info page for this kind of chest has to follow the same change.
    UIPage_LootboxInfo& info = *UIPages().lootboxInfo;
    if (info.IsVisible() && info.ShownType() == LootboxType::Shop_RV) info.UpdateRVInfo();
}

bool ShopLootboxRVUI::OnClickBuy() {
    GameAds().StartFreeLootboxRV({this, [this](AdPlacement, bool rewarded) { OnVideoEnded(rewarded); }});
    // True means that the video was asked for, not that a box was granted; that waits for
    // OnVideoEnded.
    return true;
}

void ShopLootboxRVUI::OnVideoEnded(bool rewarded) {
    // A video that earned no reward leaves the shop's timer untouched, so the box stays claimable.
    if (!rewarded || !shopLootboxItem) return;
    Shop().BuyRVBox();
    GrantBox(false);
    UpdateWidget();
}

void ShopLootboxRVUI::HandleUpdate() {
    // The countdown should show exactly when the box is not ready, so equal values mean the widget
    // is out of date: ready with the countdown still up, or not ready without one.
    if (Shop().IsRVBoxReady() == countdownTimer->GetNode().IsActiveSelf()) UpdateWidget();
    countdownTimer->HandleUpdate();
    // The connection can come or go while the box waits, so it is checked on each update.
    if (Shop().IsRVBoxReady()) CheckAvailability();
}

void ShopCoinUI::SetupCoinButton(const ShopCoinItem& item) {
    shopItem = item;
    priceText->SetText(Format("<sprite=1> {0}", item.price));
    coinText->SetText(Exponent::GetExponentShort(item.coinCount, shortNumberThreshold));
    if (pile) pile->SetSprite(ArtSettings().iconSets->currencies.GetSpriteForMediumCurrency(item.coinCount));
}

bool ShopCoinUI::OnClickBuy() {
    if (!shopItem) return false;
    const ShopCoinItem& item = *shopItem;
    if (!HardCurrency().CanAfford(item.price)) {
        onCantAfford.Invoke();
        return false;
    }
    // The spending and the reward carry the same reason, which ties the gems paid to the coins
    // received.
    const std::string reason = Format("Shop coins: {0}", item.coinCount);
    HardCurrency().Spend(item.price, reason);
    RewardDefinition reward(RewardType::Currency_Medium, item.coinCount);
    reward.additionalData = reason;
    RewardHelper::HandlePayload(reward, GameController(), &coinText->GetNode(), true);
    GameAnalytics().Events().SendNonIapStorePurchaseEvent(EnumName(item.coinType), item.price, item.coinCount);
    return true;
}

void ShopHC_UI::OnInitialize() {
    buyButton->onClick.AddLazyListener(this, &ShopHC_UI::OnClickBuy);
}

void ShopHC_UI::OnClickBuy() {
    // This only starts the purchase; no gems are granted here.
    if (item) IAP().PurchaseProduct(item->iapIdentifier, IAPPlacement::STORE);
}

void ShopHC_UI::SetupButton(const ShopHardCurrencyItem& value) {
    item = value;
    priceText->SetText(value.price);
    currencyText->SetText(Exponent::GetExponentShort(value.amount, shortNumberThreshold));
    // The picture follows the widget's size field, not the item's amount, so size must be set
    // before this runs. A coin pack goes by its coin count instead.
    if (pile) pile->SetSprite(ArtSettings().iconSets->currencies.GetSpriteForHardCurrency(size));
}

Node* ShopHC_UI::ParticleSource() const {
    return currencyText ? &currencyText->GetNode() : nullptr;
}

void ShopHC_UI::SetupAsClaimable() {
    GetNode().SetActive(true);
    buyButton->GetNode().SetActive(false);
    onSetupAsClaimable.Invoke();
}

void ShopHC_UI::SetupAsPurchasable() {
    GetNode().SetActive(true);
    buyButton->GetNode().SetActive(true);
}

IIAPClaimable& ShopHC_UI::Instantiate(GameBehaviour& parent, Node& socket) const {
    // The copy comes from the same template as this widget, so it has the same look.
    auto& copy = ::Instantiate<ShopHC_UI>(build, &socket);
    // Recorded so that UpdatePricing can reach the copy; the list is mutable because this method
    // is const.
    children.emplace_back(copy);
    copy.Initialize(parent);
    if (item) copy.SetupButton(*item);
    return copy;
}

void ShopHC_UI::UpdatePricing(const std::string& price) {
    if (!item) return;
    item->price = price;
    priceText->SetText(price);
    // Copies may have been destroyed since they were made. Dropping their empty references first
    // lets the loop call the rest without a check, and each copy passes the price on to its own
    // copies.
    std::erase_if(children, [](const Ref<ShopHC_UI>& child) { return !child; });
    for (const Ref<ShopHC_UI>& child : children) child->UpdatePricing(price);
}

void ShopHC_UI::UpdatePurchaseButtonState(bool canPurchase) {
    buyButton->SetInteractable(canPurchase);
}

IIAPClaimable& ShopBattlePass_UI::Instantiate(GameBehaviour& parent, Node& socket) const {
    auto& copy = ::Instantiate<ShopBattlePass_UI>(BuildShopBattlePass, &socket);
    copy.Initialize(parent);
    // Copies the pointer, not the record. SetupButton makes a new record, so a copy made before
    // such a call keeps the old one, and a copy made before any setup has none.
    copy.item = item;
    return copy;
}

void ShopBattlePass_UI::UpdatePricing(const std::string& price) {
    if (item) item->price = price;
    for (const Ref<IIAPClaimable>& child : children) {
        if (child) child->UpdatePricing(price);
    }
}
