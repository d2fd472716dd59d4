// The store service: it joins the game's catalogue to the device's store. A bought product stays with the store, across
// restarts too, until it is consumed. Every answer comes on a later frame.
#pragma once

#include <memory>

#include "engine/events/delegate.h"
#include "engine/events/event.h"
#include "framework/core/service.h"
#include "platform/store_front.h"
#include "services/store/store_product.h"

class IAPController : public ITallowService, public Object {
public:
    // Products stay where they are for as long as the service lives. The product is null unless it is enabled.
    using PurchaseCallback = Delegate<StoreResult, const StoreProduct*>;
    using RestoreCallback = Delegate<StoreResult, const std::vector<const StoreProduct*>&>;

    IAPController(StoreCatalog catalog, StoreFront& store) : catalog(std::move(catalog)), store(store) {}

    // Connects to the store, and raises `onInitialized`. Call it again after a failure.
    void Initialize() override;
    void Disable() override { state = State::Stopped; }
    // Ready to sell.
    bool IsInitialized() const override { return state == State::Started; }

    const std::vector<StoreProduct>& Catalog() const { return catalog.products; }
    // What the store offers of the catalogue, in its order. None until the service is initialised.
    std::vector<const StoreProduct*> EnabledProducts() const;
    const StoreProduct* GetEnabledProduct(std::string_view id) const;

    void Purchase(const std::string& productId, std::string placement, PurchaseCallback onResult,
                  PurchaseDetails extraData = {});
    // Answers with the consumables that were bought and not yet consumed.
    void Restore(RestoreCallback onResult);
    bool HasUnclaimedProducts() const { return !UnclaimedProducts().empty(); }
    void Consume(const std::string& productId);
    bool HasNonConsumable(std::string_view productId) const;

    Event<StoreResult> onInitialized;

private:
    enum class State { Stopped, Starting, Started };

    void OnConnected(StoreResult result);
    std::vector<const StoreProduct*> UnclaimedProducts() const;

    const StoreCatalog catalog;
    StoreFront& store;
    State state = State::Stopped;
    OrderedDictionary<std::string, StoreProduct> enabledProducts;
};

class StoreServiceCreator : public ServiceCreator {
public:
    std::shared_ptr<ITallowService> CreateService() override;
};
