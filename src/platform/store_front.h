// The device's store. It keeps a bought product for the player until the game consumes it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The player is shown these as numbers.
enum class StoreResult {
    Success = 0,
    AlreadyInitialized = 1,
    NotInitialized = 100,
    StoreUnavailable = 101,
    PurchaseInProgress = 201,
    ProductUnavailable = 202,
    PaymentFailed = 203,
    Cancelled = 204,
    DuplicateTransaction = 206, // bought before, and not yet consumed
};

// False for a number that is none of the above.
bool IsKnownStoreResult(StoreResult result);

// A product as the game asks to sell it.
struct StoreListing {
    std::string id;
    std::string title;
    std::string description;
    std::string listPrice;
};

using PurchaseDetails = std::map<std::string, std::variant<int, std::string>>;

struct PurchaseOrder {
    std::string productId;
    std::string placement;
    PurchaseDetails details;
};

// Each request is answered once, on a later frame.
class StoreFront {
public:
    using Callback = std::function<void(StoreResult)>;

    virtual ~StoreFront() = default;

    virtual void Connect(std::vector<StoreListing> listings, Callback onAnswer) = 0;
    // Empty for a product that the store does not offer.
    virtual std::optional<std::string> PriceText(const std::string& productId) const = 0;

    // The game is suspended while the player decides.
    virtual void Purchase(const PurchaseOrder& order, Callback onAnswer) = 0;
    // Brings `Owned` up to date.
    virtual void Restore(Callback onAnswer) = 0;

    // The ids of what was bought and not consumed, oldest first.
    virtual std::vector<std::string> Owned() const = 0;
    virtual void Consume(const std::string& productId) = 0;
};
