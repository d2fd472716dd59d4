/*
 * Keeps the daily deals: when their window ends, how a set is made or topped up, and how one is
 * bought. A window begins at a local midnight, stored in UTC, and its end is derived from the
 * interval in the settings. The update check and the reroll both go through GenerateDailyDeals,
 * which replaces the set and restarts the window. Buying marks a deal and leaves it in its slot,
 * so filling empty slots never replaces a bought one.
 */
#include <algorithm>

#include "economy/ads/game_ad_controller.h"
#include "economy/ads/game_ad_settings.h"
#include "economy/rewards/reward_helper.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "engine/math/scalar.h"
#include "engine/time/device_time.h"
#include "framework/logging/dev_log.h"
#include "framework/time/stored_time.h"
#include "game/analytics/game_analytics.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"

namespace {

DateTime StartOfLocalDayUtc() {
    return DeviceTime::ToUtc(GameController::LocalMidnight());
}

} // namespace

// Worlds are counted from 1 here: index 0 is world 1.
int ShopController::UnlockedWorldNumber() const {
    return GameMode().Progress().unlockedWorldIndex + 1;
}

DateTime ShopController::DailyDealsEndTime() const {
    return State().dailyDealsStartTimestamp.ClampedPlus(Settings().dailyDeals.dealsRefreshInterval);
}

DateTime ShopController::NextRvRerollDailyDeals() const {
    return GameAds().LastDailyDealsRerolled().ClampedPlus(GameAds().Settings().dailyDeals.rvDailyDealsReroll);
}

// The deals stay the same, bought or not: only their window now begins today. Besides a start after a clock set back,
// the trusted clock can step back while the game runs, and a window begun after now would refuse every deal on show.
void ShopController::BringBackDealsWindow() {
    const DateTime now = GameController::CurrentTimeUtc();
    DateTime start = State().dailyDealsStartTimestamp;
    // Without a correction there is no edit and no event, as this runs on every update.
    if (StoredTime::BringBack(start, now, StoredTime::BackTo::LocalMidnight) == TimeSpan::Zero()) return;
    Edit().dailyDealsStartTimestamp = start;
    onRefreshTimer.Invoke();
}

void ShopController::CheckDailyDealsRefresh() {
    // A window can end before its day does, and one that began at the same midnight would be over at once.
    const bool hasEnded = DailyDealsEndTime() <= GameController::CurrentTimeUtc();
    // With a 20-hour interval the window ends at 20:00, but its start equals today's midnight, so
    // new deals wait for the next one. With 48 hours the end decides instead.
    if (hasEnded && StartOfLocalDayUtc() > State().dailyDealsStartTimestamp) GenerateDailyDeals();
}

void ShopController::GenerateDailyDeals() {
    const auto deals = dailyDealController.GenerateNewDeals(UnlockedWorldNumber());
    // The old set and its start stay as they are, so a window that has ended is tried again at the
    // next check.
    if (deals.empty()) return DevLog::LogError("", "[DailyDeals] No deals were generated for daily deals.");

    auto& dailyDeals = Edit().dailyDeals;
    dailyDeals.clear();
    for (const auto& deal : deals) {
        if (deal) dailyDeals.emplace_back(DailyDealData{*deal});
    }
    // The filled slots were packed to the front, and this pads the set back to its full length: A,
    // none, B becomes A, B, none.
    dailyDeals.resize(deals.size());
    Edit().dailyDealsStartTimestamp = StartOfLocalDayUtc();
    onRefreshTimer.Invoke();
    Edit().dailyDealsRefreshCounter = Math::SaturatingAdd(State().dailyDealsRefreshCounter, 1);
    onRefreshDailyDeals.Invoke();
}

void ShopController::RerollDailyDeals() {
    GameAds().SetLastDailyDealsRerolled(GameController::CurrentTimeUtc());
    GenerateDailyDeals();
    SaveGameAtEndOfFrame();
}

void ShopController::TryFillingEmptyDeals() {
    // The set may have been made before the game was last started.
    for (const auto& entry : State().dailyDeals) {
        if (entry) dailyDealController.Avoid(entry->definition.reward.CardID());
    }

    const auto& slotsUnlock = Settings().dailyDeals.slotsUnlock;
    const int world = UnlockedWorldNumber();
    for (int index = 0; index < std::min(std::ssize(State().dailyDeals), std::ssize(slotsUnlock)); ++index) {
        // A slot opens at the world number in the settings: one that needs world 3 stays empty in
        // world 2. The roll takes slot numbers from 1, hence the index plus one.
        if (State().dailyDeals[index] || world < slotsUnlock[index]) continue;
        if (const auto deal = dailyDealController.RollSlotForWorldID(world, index + 1)) {
            Edit().dailyDeals[index] = DailyDealData{*deal};
        }
    }
}

bool ShopController::IsFreeDailyDealAvailable() const {
    return std::ranges::any_of(State().dailyDeals, [](const auto& entry) {
        return entry && !entry->purchased && entry->definition.type == DailyDealType::Free;
    });
}

bool ShopController::PayFor(const ::DailyDeals::DailyDealDefinition& deal) {
    constexpr std::string_view sink = "Daily Deals";
    // A price of 0 is free in whatever currency. Any currency other than the two below refuses the
    // deal.
    if (deal.currency == CurrencyUsed::None || deal.price == 0) return true;
    if (deal.currency == CurrencyUsed::HardCurrency) return HardCurrency().Spend(deal.price, sink);
    return deal.currency == CurrencyUsed::MediumCurrency && MediumCurrency().Spend(deal.price, sink);
}

bool ShopController::TryPurchasingDailyDeal(int index, Node* source) {
    if (State().dailyDealsStartTimestamp > GameController::CurrentTimeUtc()) return false;
    if (index < 0 || index >= std::ssize(State().dailyDeals) || !State().dailyDeals[index]) return false;
    // A copy, so that paying and granting do not depend on the saved vector staying unchanged.
    const ::DailyDeals::DailyDealDefinition deal = State().dailyDeals[index]->definition;
    // Payment comes after the other checks, so a deal refused by them costs nothing.
    if (!PayFor(deal)) return false;

    const RewardDefinition reward = deal.reward.ToGameDefinition();
    RewardHelper::HandlePayload(reward, GameController(), source, false);
    Edit().dailyDeals[index]->purchased = true;
    // The answer reads the purchased flag, so the deal has to be marked first.
    if (deal.type == DailyDealType::Free) onFreeDealAvailableChanged.Invoke(IsFreeDailyDealAvailable());
    GameAnalytics().Events().SendDailyDealBoughtEvent(
        {deal.type, reward.type, reward.amount, reward.CardID(), reward.LootboxId()});
    return true;
}
