/*
 * Sells the catalogue's products through the device's store. Initialize sends the catalogue to the
 * store, and OnConnected keeps the products that the store has a price for; purchases and restores
 * then answer with pointers into that collection. The state gates both: before it is Started, they
 * are answered with NotInitialized on the next frame without asking the store.
 */
#include "services/store/iap_controller.h"

#include <set>

#include "engine/core/application.h"
#include "engine/core/deliveries.h"
#include "engine/records/data_file.h"
#include "platform/platform.h"

void StoreCatalog::AfterRead() const {
    std::set<std::string_view> ids;
    for (const StoreProduct& product : products) {
        // The ids later serve as keys of enabledProducts, where a second product with the same id
        // would overwrite the first.
        if (product.id.empty() || !ids.insert(product.id).second) {
            throw std::invalid_argument("the product id \"" + product.id + "\" is empty or used twice");
        }
    }
}

void IAPController::Initialize() {
    // The connection under way will raise onInitialized for this call too.
    if (state == State::Starting) return;
    if (state == State::Started) {
        return PostForNextFrame(this, [this] { onInitialized.InvokeGuarded(StoreResult::AlreadyInitialized); });
    }
    state = State::Starting;
    std::vector<StoreListing> listings;
    listings.reserve(catalog.products.size());
    for (const StoreProduct& product : catalog.products) {
        listings.push_back({product.id, product.title, product.description, product.price});
    }
    store.Connect(std::move(listings), Delegate<StoreResult>(this, &IAPController::OnConnected));
}

void IAPController::OnConnected(StoreResult result) {
    // Disable during the connection sets Stopped, and the late answer is then dropped without
    // raising the event.
    if (state != State::Starting) return;
    // Set before the loop, which asks IsInitialized: after a failure each price is empty and no
    // product is added.
    state = result == StoreResult::Success ? State::Started : State::Stopped;
    for (const StoreProduct& product : catalog.products) {
        const std::optional<std::string> price = IsInitialized() ? store.PriceText(product.id) : std::nullopt;
        if (!price) continue;
        // Entries are added or refreshed but not erased, since callers may hold pointers to them.
        enabledProducts[product.id] = product;
        enabledProducts[product.id].price = *price;
    }
    onInitialized.InvokeGuarded(result);
}

std::vector<const StoreProduct*> IAPController::EnabledProducts() const {
    std::vector<const StoreProduct*> products;
    for (const auto& [id, product] : enabledProducts) products.push_back(&product);
    return products;
}

const StoreProduct* IAPController::GetEnabledProduct(std::string_view id) const {
    return enabledProducts.Find(std::string(id));
}

void IAPController::Purchase(const std::string& productId, std::string placement, PurchaseCallback onResult,
                             PurchaseDetails extraData) {
    const StoreProduct* product = GetEnabledProduct(productId);
    // Captures by value, because the answer comes after this call has returned. The product is
    // null for an id that is not enabled, and such a purchase still goes to the store.
    const Delegate<StoreResult> answer(this, [=](StoreResult result) { onResult(result, product); });
    if (!IsInitialized()) return PostForNextFrame(this, [answer] { answer(StoreResult::NotInitialized); });
    store.Purchase({productId, std::move(placement), std::move(extraData)}, answer);
}

void IAPController::Restore(RestoreCallback onResult) {
    const Delegate<StoreResult> answer(this, [this, onResult](StoreResult result) {
        // Reads the owned products when the answer arrives, so it sees what the restore brought
        // back.
        onResult(result, result == StoreResult::Success ? UnclaimedProducts() : std::vector<const StoreProduct*>());
    });
    if (!IsInitialized()) return PostForNextFrame(this, [answer] { answer(StoreResult::NotInitialized); });
    store.Restore(answer);
}

void IAPController::Consume(const std::string& productId) {
    // An owned product that is not a consumable is held back, since consuming it would take it
    // from the player. An id that is not enabled is passed on.
    if (!HasNonConsumable(productId)) store.Consume(productId);
}

bool IAPController::HasNonConsumable(std::string_view productId) const {
    const StoreProduct* product = GetEnabledProduct(productId);
    // Subscriptions count here as well, as the test is only against Consumable.
    return product && product->type != ProductType::Consumable && std::ranges::count(store.Owned(), productId) > 0;
}

std::vector<const StoreProduct*> IAPController::UnclaimedProducts() const {
    std::vector<const StoreProduct*> products;
    // Gives one entry for each owned id, so an id that the store lists twice appears twice.
    for (const std::string& id : store.Owned()) {
        const StoreProduct* product = GetEnabledProduct(id);
        if (product && product->type == ProductType::Consumable) products.push_back(product);
    }
    return products;
}

std::shared_ptr<ITallowService> StoreServiceCreator::CreateService() {
    // The controller keeps only a reference to the store, which therefore has to outlive it.
    return std::make_shared<IAPController>(LoadDataFile<StoreCatalog>("services/store.json"),
                                           App().GetPlatform().Store());
}
