// The game's side of the store. It runs one purchase or restore at a time, queues what was bought until the player
// claims it, and pays it out. A product that is never claimed stays with the store, and is found at the next start.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/events/delegate.h"
#include "framework/events/typed_events.h"
#include "game/root/game_behaviour.h"
#include "platform/store_front.h"
#include "services/store/store_product.h"

class IAPController;

// Where a purchase starts. The store is told the member's name.
NAMED_ENUM(IAPPlacement, DEBUG = -1, NONE, STORE, REVIVE, RESTORE_PURCHASE, BATTLEPASS, UNKNOWN = 404);

class IAPManager : public GameBehaviour {
public:
    IAPController& StoreService() const;
    void RetryIntializingIAPController();

    const std::vector<StoreProduct>& GetCatalog() const;
    // None for a product that the store does not offer.
    const StoreProduct* GetEnabledProduct(std::string_view id) const;
    int ProductCount() const;
    std::string GetEnabledProductID(int index) const;
    bool HasNonConsumable(std::string_view id) const;

    // Both are ignored while either runs.
    void PurchaseProduct(const std::string& identifier, IAPPlacement placement);
    void RestorePurchases(Delegate<> callback = {});

    // Takes it off the queue. None when that is empty.
    const StoreProduct* GetNextClaimable();

    // Consumes a consumable, except that a battle pass stays with the store until a season is running.
    void Claim(const StoreProduct& product, Node* source);
    // Tells the store, pays the product and the offer that it belongs to, and saves the game.
    void Consume(const StoreProduct* product, Node* source);

    // What the waiting screen shows: it opens without a time-out with the first text, and closes with the second, which
    // when not empty it shows as a failure first.
    StringEvent onRequestStarted;
    StringEvent onRequestEnded;

private:
    using Products = std::vector<const StoreProduct*>;

    void OnInitialize() override;
    Sequence ClaimAtStartUp();
    bool BeginRequest();
    void HandlePurchaseCallback(StoreResult code, const StoreProduct* product);
    void HandleRestoreCallback(StoreResult code, const Products& products);
    void Enqueue(const Products& products);
    void StopWaitingFor(const StoreProduct& product);
    void TryToPushIapClaims();

    std::deque<const StoreProduct*> claimableProducts;
    std::set<std::string> waitingIds; // queued, or taken and not yet claimed
    bool isPurchasing = false;
};
