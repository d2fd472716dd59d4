// What the game sells for real money. The catalogue is assets/data/services/store.json.
#pragma once

#include <string>
#include <vector>

#include "engine/records/record.h"

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);

struct StorePayout {
    std::string subtype;
    double quantity = 0;
    std::string data;
    RECORD(StorePayout, subtype, quantity, data);
};

struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    // The list price in the catalogue, and the store's own text in an enabled product.
    std::string price;
    ProductType type = ProductType::Consumable;
    std::vector<StorePayout> payouts;
    RECORD(StoreProduct, id, title, description, price, type, payouts);
};

struct StoreCatalog {
    // Refuses an id that is empty or used twice.
    void AfterRead() const;

    std::vector<StoreProduct> products;
    RECORD(StoreCatalog, products);
};
