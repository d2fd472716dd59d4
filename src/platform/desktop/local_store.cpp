#include "platform/desktop/local_store.h"

#include "platform/desktop/json_file.h"

namespace {

// What purchases.json holds: a list of the products bought and not yet consumed. An entry that is no product's name is
// left out alone, so that it costs no other.
struct Ledger {
    std::vector<std::string> owned;
    bool isAnyLeftOut = false;
};

void from_json(const nlohmann::json& stored, Ledger& ledger) {
    for (const nlohmann::json& entry : stored.get<std::vector<nlohmann::json>>()) {
        if (entry.is_string()) {
            ledger.owned.push_back(entry.get<std::string>());
            continue;
        }
        ledger.isAnyLeftOut = true;
        // A list or an object is named by its type alone, as it can nest deeper than a dump can go.
        const std::string held = entry.is_structured() ? fmt::format("an {}", entry.type_name()) : entry.dump();
        fmt::print(stderr, "An entry of the purchases holds {:.60}, which names no product, and is left out\n", held);
    }
}

} // namespace

void LocalStore::Connect(std::vector<StoreListing> offered, Callback onAnswer) {
    listings = std::move(offered);
    isRead = false;
    try {
        Ledger ledger = JsonFile::Read<Ledger>(file);
        owned = std::move(ledger.owned);
        mustCopyAside = ledger.isAnyLeftOut;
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
    // The file as it was, with what was left out of it, is kept before it is first written over.
    if (mustCopyAside) Files::CopyAside(file);
    mustCopyAside = false;
    JsonFile::Write(file, productIds);
    owned = std::move(productIds);
}
