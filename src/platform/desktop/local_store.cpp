#include "platform/desktop/local_store.h"

#include "platform/desktop/json_file.h"

void LocalStore::Connect(std::vector<StoreListing> offered, Callback onAnswer) {
    listings = std::move(offered);
    isRead = false;
    try {
        owned = JsonFile::Read<std::vector<std::string>>(file);
    } catch (const Files::Unreadable& error) {
        fmt::print(stderr, "The purchases cannot be read, and are left as they are: {}\n", error.what());
        return Answer(std::move(onAnswer), StoreResult::StoreUnavailable);
    } catch (const std::system_error&) {
        return Answer(std::move(onAnswer), StoreResult::StoreUnavailable);
    }
    isRead = true;
    Answer(std::move(onAnswer), StoreResult::Success);
}

std::optional<std::string> LocalStore::PriceText(const std::string& productId) const {
    const StoreListing* listing = Find(productId);
    return listing ? std::optional(listing->listPrice) : std::nullopt;
}

void LocalStore::Purchase(const PurchaseOrder& order, Callback onAnswer) {
    const StoreListing* listing = Find(order.productId);
    if (!listing) return Answer(onAnswer, StoreResult::ProductUnavailable);
    // What was bought before must be known, and kept, before anything is added to it.
    if (!isRead) return Answer(onAnswer, StoreResult::StoreUnavailable);
    if (asking) return Answer(onAnswer, StoreResult::PurchaseInProgress);
    if (std::ranges::count(owned, listing->id) > 0) return Answer(onAnswer, StoreResult::DuplicateTransaction);

    asking = true;
    Ask({listing->title, listing->description, listing->listPrice, [this, id = listing->id, onAnswer](bool confirmed) {
             asking = false;
             Answer(onAnswer, confirmed ? Sell(id) : StoreResult::Cancelled);
         }});
}

void LocalStore::Consume(const std::string& productId) {
    std::vector<std::string> remaining = owned;
    if (std::erase(remaining, productId) > 0) Keep(std::move(remaining));
}

void LocalStore::Answer(Callback onAnswer, StoreResult result) {
    answers.Post([onAnswer = std::move(onAnswer), result] { onAnswer(result); });
}

const StoreListing* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(listings, productId, &StoreListing::id);
    return found == listings.end() ? nullptr : &*found;
}

StoreResult LocalStore::Sell(const std::string& productId) {
    std::vector<std::string> withIt = owned;
    withIt.push_back(productId);
    try {
        Keep(std::move(withIt));
    } catch (const std::system_error&) {
        return StoreResult::PaymentFailed;
    }
    return StoreResult::Success;
}

void LocalStore::Keep(std::vector<std::string> productIds) {
    JsonFile::Write(file, productIds);
    owned = std::move(productIds);
}
