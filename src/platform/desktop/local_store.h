// The desktop's store. It sells every listing at its list price, through a sheet that the application draws, and
// charges nothing. What is bought and not yet consumed is kept in purchases.json. While that cannot be opened or read,
// the store is unavailable and the file is left as it is.
#pragma once

#include <filesystem>

#include "platform/answer_queue.h"
#include "platform/overlay_queue.h"
#include "platform/store_front.h"

class LocalStore : public StoreFront {
public:
    LocalStore(const std::filesystem::path& dataFolder, OverlayQueue& overlays)
        : file(dataFolder / "purchases.json"), overlays(overlays) {}

    void Poll() { answers.Deliver(); }

    void Connect(std::vector<StoreListing> listings, Callback onAnswer) override;
    std::optional<std::string> PriceText(const std::string& productId) const override;
    void Purchase(const PurchaseOrder& order, Callback onAnswer) override;
    void Restore(Callback onAnswer) override { Answer(std::move(onAnswer), StoreResult::Success); }
    std::vector<std::string> Owned() const override { return owned; }
    // Throws std::system_error, and the product stays owned, when the change cannot be stored.
    void Consume(const std::string& productId) override;

protected:
    virtual void Ask(PurchaseOverlay sheet) { overlays.Push(std::move(sheet)); }
    void Answer(Callback onAnswer, StoreResult result);

    AnswerQueue answers;
    bool asking = false;

private:
    const StoreListing* Find(const std::string& productId) const;
    StoreResult Sell(const std::string& productId);
    void Keep(std::vector<std::string> productIds);

    std::filesystem::path file;
    OverlayQueue& overlays;
    std::vector<StoreListing> listings;
    std::vector<std::string> owned;
    bool isRead = false;        // the file, by the last connection
    bool mustCopyAside = false; // as entries were left out of it
};
