/*
 * Turns saved times into readiness flags and events for the free boxes, and keeps a widget for
 * each product it can show. At start the saved state is loaded and corrected before anything is
 * worked out from it, and listeners then keep prices, deals and notifications current. Once the
 * shop's lesson is completed, each update rechecks the boxes, the deals window and the offers.
 * Taking a box clears its flag, stamps the time and asks for a save; a later check raises the flag
 * again.
 */
#include "economy/shop/shop_controller.h"

#include <algorithm>

#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/economy_gates.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/shop/shop_settings.h"
#include "economy/shop/shop_widgets.h"
#include "economy/store/iap_manager.h"
#include "engine/math/scalar.h"
#include "engine/time/device_time.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "framework/time/stored_time.h"
#include "game/boot/internet_check.h"
#include "game/notifications/game_notification_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "services/store/iap_controller.h"

namespace {

// The flag is stored before the event goes out, so a listener that asks the shop sees the new
// value. Setting the same value again is silent, which lets every update call this.
void SetReadiness(bool& isReady, bool value, BoolEvent& onChanged) {
    if (std::exchange(isReady, value) != value) onChanged.Invoke(value);
}

} // namespace

const ShopSettings& ShopController::Settings() const {
    return *GameSettings().shop;
}

void ShopController::OnInitialize() {
    // The saved state must be there before the steps below read and edit it, and the gift time
    // must be corrected before the next one is derived from it.
    LoadData();
    BringBackFutureTimes();
    UpdateNextGiftBoxTime();
    UpdateRVBoxState();
    SetUpOffers();
    BuildProductWidgets();

    IAP().StoreService().onInitialized.AddListener(this, [this](StoreResult) { RefreshPrices(); });
    GameController().internetCheck->onHasInternet.AddLazyListener(&IAP(), &IAPManager::RetryIntializingIAPController);
    GameMode().campaignGameMode->onCompletedCampaign.AddLazyListener(this, &ShopController::TryFillingEmptyDeals);
    Notifications().onStartNotifications.AddLazyListener(this, &ShopController::ScheduleNotifications);
}

void ShopController::BringBackFutureTimes() {
    using StoredTime::BackTo;
    const DateTime now = GameController::CurrentTimeUtc();
    BringBackDealsWindow();
    // The next gift box is worked out from this one afresh.
    DateTime gift = State().lastOpenedShopGiftTime;
    if (StoredTime::BringBack(gift, now, BackTo::Now) != TimeSpan::Zero()) Edit().lastOpenedShopGiftTime = gift;
}

void ShopController::HandleUpdate() {
    if (!EconomyGates::IsCompleted(*this, EconomyGates::Lesson::ShopUnlock)) return;
    CheckGiftBox();
    UpdateRVBoxState();
    // The window is corrected before the refresh check, which judges it by its start.
    BringBackDealsWindow();
    CheckDailyDealsRefresh();
    HandleOffers();
}

bool ShopController::WasGiftBoxTakenToday() const {
    return DeviceTime::ToLocal(State().lastOpenedShopGiftTime).Date() == GameController::LocalMidnight();
}

void ShopController::UpdateNextGiftBoxTime() {
    const ShopRemoteSettingsData& gifts = Settings().remotableShopSettings;
    // The count matters only if the last box was taken today. With a limit of 3, the third box
    // moves the next one to local midnight; after the second it is the last time plus the
    // cooldown.
    const bool isAtLimit = WasGiftBoxTakenToday() && State().numOfOpenedGiftBoxes >= gifts.maxGiftBoxPerDay;
    Edit().nextShopGiftBoxTime = isAtLimit ? DeviceTime::ToUtc(GameController::LocalMidnight().AddDays(1))
                                           : State().lastOpenedShopGiftTime.ClampedPlus(gifts.giftBoxCooldown);
    CheckGiftBox();
}

void ShopController::CheckGiftBox() {
    // This can only raise the flag; BuyGiftbox lowers it. A box due exactly now waits for a later
    // check.
    if (NextShopGiftBoxTime() < GameController::CurrentTimeUtc()) {
        SetReadiness(isGiftBoxReady, true, onGiftAvailableChanged);
    }
}

void ShopController::BuyGiftbox() {
    // Counted before the time below is overwritten, since WasGiftBoxTakenToday reads it. After 3
    // boxes yesterday the count restarts at 1; with the time stamped first it would become 4 and
    // use up today's limit.
    Edit().numOfOpenedGiftBoxes = WasGiftBoxTakenToday() ? Math::SaturatingAdd(State().numOfOpenedGiftBoxes, 1) : 1;
    SetReadiness(isGiftBoxReady, false, onGiftAvailableChanged);
    Edit().lastOpenedShopGiftTime = GameController::CurrentTimeUtc();
    UpdateNextGiftBoxTime();
    SaveGameAtEndOfFrame();
}

DateTime ShopController::NextRvBoxTime() const {
    return GameAds().LastOpenedShopRVTime().ClampedPlus(GameAds().Settings().freeLootbox.rvBoxCooldown);
}

void ShopController::UpdateRVBoxState() {
    if (NextRvBoxTime() < GameController::CurrentTimeUtc()) SetReadiness(isRVBoxReady, true, onRVAvailableChanged);
}

void ShopController::BuyRVBox() {
    SetReadiness(isRVBoxReady, false, onRVAvailableChanged);
    GameAds().SetLastOpenedShopRVTime(GameController::CurrentTimeUtc());
    UpdateRVBoxState();
    GameAds().SetShopRVCount(Math::SaturatingAdd(GameAds().ShopRVCount(), 1));
    SaveGameAtEndOfFrame();
}

void ShopController::SaveGameAtEndOfFrame() {
    // Requests made while a save is pending share that one save.
    if (!pendingSave.IsRunning()) pendingSave = StartSequence(SaveGameAfterFrame());
}

Sequence ShopController::SaveGameAfterFrame() {
    co_await EndOfFrame();
    GameController().SaveData();
}

void ShopController::ScheduleNotifications() {
    for (const auto& [type, time] : {std::pair(NotificationType::ShopFreeGiftBox, NextShopGiftBoxTime()),
                                     std::pair(NotificationType::ShopFreeRvBox, NextRvBoxTime())}) {
        // A box that is already due gets no notification.
        if (time > GameController::CurrentTimeUtc())
            Notifications().ScheduleNotification(type, DeviceTime::ToLocal(time));
    }
}

LootboxID ShopController::GetRandomAvailableRotatingLootbox() const {
    std::vector<LootboxID> worldBoxes;
    for (const auto& world : GameSettings().campaign->Worlds()) worldBoxes.push_back(world.GetData().worldLootbox);
    return DrawRotatingLootbox(worldBoxes, GameMode().Progress().unlockedWorldIndex, State().givenRotatingLootbox);
}

LootboxID ShopController::DrawRotatingLootbox(std::span<const LootboxID> worldBoxes, int unlockedWorldIndex,
                                              LootboxID excluded) {
    // With five worlds, index 1 gives min(2, 4), the first two boxes, and index 4 gives min(5, 4),
    // which leaves out the last world's. Without worlds this is -1, hence the clamp to 0 below.
    const int count = std::min(unlockedWorldIndex + 1, static_cast<int>(worldBoxes.size()) - 1);
    std::vector<LootboxID> choices(worldBoxes.begin(), worldBoxes.begin() + std::max(count, 0));
    // A sole choice stays even if it is the excluded one, so a player with one world still gets a
    // box.
    if (choices.size() > 1) std::erase(choices, excluded);
    if (!choices.empty()) return RandomExtensions::GetRandom(choices);
    DevLog::LogError("", "Available Lootboxes after filtering is 0, returning invalid");
    return LootboxID::Invalid;
}

const ShopLootboxItem* ShopController::GetShopItemForLootboxDefinition(const LootboxDefinition& box) const {
    for (const ShopLootboxItem& item : Settings().lootboxes) {
        // Boxes are compared by address, so a copy of a definition finds nothing.
        if (GameSettings().lootbox->FindBox(item.lootboxID) == &box) return &item;
    }
    return nullptr;
}

template <class Item>
void ShopController::AddProductWidget(const Template& widget, const Item& item) {
    auto& made = Instantiate<ShopProductWidget<Item>>(widget, &GetNode());
    made.Initialize(*this);
    made.SetItem(item);
    made.GetNode().SetActive(false);
    claimables.emplace_back(made);
}

void ShopController::BuildProductWidgets() {
    const ShopArtSettings& art = *ArtSettings().shop;
    for (const StoreProduct& product : IAP().GetCatalog()) {
        const auto payout = std::ranges::find(product.payouts, hardCurrencyIapIdentifier, &StorePayout::subtype);
        // A currency pack needs both the id prefix and a hard currency payout.
        if (!product.id.starts_with(currencyIapIdentifierPrefix) || payout == product.payouts.end()) continue;
        const int amount = Math::TruncateToInt(payout->quantity);
        if (const auto* pack = art.GetHardCurrencyPrefabFor(amount)) {
            AddProductWidget(pack->widget, ShopHardCurrencyItem{product.id, offlineText, amount});
        }
    }
    if (art.battlePassPack)
        AddProductWidget(art.battlePassPack, ShopBattlePassItem{battlePassIapIdentifier, offlineText});
    RefreshPrices();
}

void ShopController::RefreshPrices() {
    // Until the store is ready the widgets keep their offline text, and its listener calls this
    // again. A product that is not enabled keeps the price it last showed.
    if (!IAP().StoreService().IsInitialized()) return;
    for (const Ref<IIAPClaimable>& widget : claimables) {
        if (const StoreProduct* product = IAP().GetEnabledProduct(widget->ID())) widget->UpdatePricing(product->price);
    }
}

IIAPClaimable* ShopController::FindClaimablePrefabForProductId(std::string_view productId) const {
    const auto found = std::ranges::find_if(claimables, [&](const auto& widget) { return widget->ID() == productId; });
    return found == claimables.end() ? nullptr : found->Get();
}
