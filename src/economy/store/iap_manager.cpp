/*
 * Carries products from the store service to their payout. A purchase or a restore takes the
 * single request slot in BeginRequest, and its callback frees the slot, reports the outcome and
 * queues the products. The claim popup is then opened if anything is queued. GetNextClaimable
 * hands the products out in order of arrival, and Claim pays them. The queue holds plain pointers,
 * so the products must outlive their stay in it.
 */
#include "economy/store/iap_manager.h"

#include <algorithm>

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/economy_gates.h"
#include "economy/rewards/reward_helper.h"
#include "economy/shop/shop_controller.h"
#include "framework/core/core.h"
#include "framework/logging/dev_log.h"
#include "game/root/game_controller.h"
#include "services/store/iap_controller.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/run/revive/revive_hard_currency_shop.h"

namespace {

// One battle pass among several payouts is enough to make Claim hold back the whole product out of
// season.
bool PaysBattlePass(const StoreProduct& product) {
    return std::ranges::any_of(product.payouts, [](const StorePayout& payout) {
        return RewardHelper::GetRewardTypeFor(payout.subtype) == RewardType::BattlePass;
    });
}

} // namespace

IAPController& IAPManager::StoreService() const {
    return *Core::GetService<IAPController>();
}

void IAPManager::OnInitialize() {
    StartSequence(ClaimAtStartUp());
}

Sequence IAPManager::ClaimAtStartUp() {
    co_await Until([this] { return GameController().IsStarted() && StoreService().IsInitialized(); });
    if (StoreService().HasUnclaimedProducts()) {
        // Asks the store directly and not through RestorePurchases, so no request events are
        // raised and isPurchasing is untouched. A failure here passes silently.
        StoreService().Restore({this, [this](StoreResult code, const Products& products) {
                                    if (code != StoreResult::Success) return;
                                    Enqueue(products);
                                    TryToPushIapClaims();
                                }});
    }
    // The restore may answer before or after this wait ends, so both places try to open the popup.
    // With an empty queue the attempt does nothing.
    co_await Until([this] { return EconomyGates::IsFreeInMenu(*this); });
    TryToPushIapClaims();
}

void IAPManager::RetryIntializingIAPController() {
    if (!StoreService().IsInitialized()) StoreService().Initialize();
}

const std::vector<StoreProduct>& IAPManager::GetCatalog() const {
    return StoreService().Catalog();
}

const StoreProduct* IAPManager::GetEnabledProduct(std::string_view id) const {
    return StoreService().GetEnabledProduct(id);
}

int IAPManager::ProductCount() const {
    return static_cast<int>(StoreService().EnabledProducts().size());
}

std::string IAPManager::GetEnabledProductID(int index) const {
    return StoreService().EnabledProducts().at(index)->id;
}

bool IAPManager::HasNonConsumable(std::string_view id) const {
    // False until the store is initialized, so an early false does not prove that the player lacks
    // the product.
    return StoreService().IsInitialized() && StoreService().HasNonConsumable(id);
}

bool IAPManager::BeginRequest() {
    // The exchange takes the slot and tells whether it was taken already, in which case nothing
    // changes and no event is raised.
    if (std::exchange(isPurchasing, true)) return false;
    onRequestStarted.Invoke("Contacting store...");
    return true;
}

void IAPManager::PurchaseProduct(const std::string& identifier, IAPPlacement placement) {
    if (!BeginRequest()) return;
    StoreService().Purchase(identifier, EnumName(placement), {this, &IAPManager::HandlePurchaseCallback});
}

void IAPManager::HandlePurchaseCallback(StoreResult code, const StoreProduct* product) {
    // Freed before the rest, because the restore after a duplicate transaction has to pass
    // BeginRequest itself.
    isPurchasing = false;
    if (code != StoreResult::Success) {
        onRequestEnded.Invoke(Format("Purchase failed. ({0})", static_cast<int>(code)));
        if (code == StoreResult::DuplicateTransaction) RestorePurchases();
        if (!IsKnownStoreResult(code)) DevLog::LogError("", "IAP API update added something new");
        return;
    }

    onRequestEnded.Invoke("");
    // Bought to revive: it pays at once, and the revive follows from the gain.
    const Ref<UIPage_ReviveHardCurrencyShop>& reviveShop = UIPages().reviveHardCurrencyShop;
    if (product && reviveShop && reviveShop->IsRequestedOrVisible()) {
        return Claim(*product, reviveShop->particleSource.Get());
    }
    // The product can be null even on success. Enqueue skips it.
    Enqueue({product});
    TryToPushIapClaims();
}

void IAPManager::RestorePurchases(Delegate<> callback) {
    if (!BeginRequest()) return;
    StoreService().Restore({this, [this, callback = std::move(callback)](StoreResult code, const Products& products) {
                                HandleRestoreCallback(code, products);
                                // The slot is still taken while the result is handled, so a
                                // listener cannot start another request from there. It is free by
                                // the time the callback runs.
                                isPurchasing = false;
                                callback();
                            }});
}

void IAPManager::HandleRestoreCallback(StoreResult code, const Products& products) {
    if (code != StoreResult::Success) {
        return onRequestEnded.Invoke(Format("Restoring purchases failed. ({0})", static_cast<int>(code)));
    }
    Enqueue(products);
    // Looks at the ids and not at the queue, so a product that was handed out but not yet claimed
    // still counts as found.
    onRequestEnded.Invoke(waitingIds.empty() ? "No unclaimed purchases found." : "");
    TryToPushIapClaims();
}

void IAPManager::Enqueue(const Products& products) {
    for (const StoreProduct* product : products) {
        // The insertion fails for an id that is already waiting, so a result of A, B, A queues A
        // and B once each.
        if (product && waitingIds.insert(product->id).second) claimableProducts.push_back(product);
    }
}

void IAPManager::StopWaitingFor(const StoreProduct& product) {
    waitingIds.erase(product.id);
    // Compares ids, so an entry is removed even if it points to another object for the same
    // product.
    std::erase_if(claimableProducts, [&](const StoreProduct* queued) { return queued->id == product.id; });
}

void IAPManager::TryToPushIapClaims() {
    if (claimableProducts.empty()) return;
    UIPages().OpenIAPClaimPopup();
}

const StoreProduct* IAPManager::GetNextClaimable() {
    if (claimableProducts.empty()) return nullptr;
    const StoreProduct* next = claimableProducts.front();
    // The id stays in waitingIds until Claim or Consume, which keeps a restore in the meantime
    // from queuing the product a second time.
    claimableProducts.pop_front();
    return next;
}

void IAPManager::Claim(const StoreProduct& product, Node* source) {
    // Done before the checks, so that a product which is left unpaid below can be queued again by
    // a later restore.
    StopWaitingFor(product);
    if (product.type != ProductType::Consumable || (PaysBattlePass(product) && !BattlePass().IsSeasonActive())) return;
    Consume(&product, source);
}

void IAPManager::Consume(const StoreProduct* product, Node* source) {
    if (!product) return;
    StoreService().Consume(product->id);
    // Repeats what Claim has done, for callers that come here directly. A second time it removes
    // nothing.
    StopWaitingFor(*product);
    for (const RewardDefinition& reward : RewardHelper::CreateRewardDefinitions(product->payouts)) {
        RewardHelper::HandlePayload(reward, GameController(), source, false);
    }
    Shop().TryConsumeOffer(product->id, source);
    // The store has already forgotten the product.
    GameController().SaveData();
}
