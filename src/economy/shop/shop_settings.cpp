/*
 * Assembles the shop's settings from data files and base remote records, and rejects offer
 * timelines that the shop could not use.
 */
#include "economy/shop/shop_settings.h"

#include <algorithm>

#include "services/remote/remote_config.h"

namespace {

struct AuthoredTimelines {
    std::vector<std::shared_ptr<OfferTimelineQV27>> timelines;

    RECORD(AuthoredTimelines, timelines);

    void AfterRead() const {
        const auto isSound = [](const auto& timeline) { return timeline && timeline->SanityCheck(); };
        // One bad timeline rejects them all. The shop relies on this when it looks up the current
        // timeline and reads its interval without a null check.
        if (timelines.empty() || !std::ranges::all_of(timelines, isSound)) {
            throw RecordError(
                "there must be timelines, each with an id and with offers that have a product and rewards");
        }
    }
};

} // namespace

ShopSettings ShopSettings::Authored() {
    auto settings = LoadDataFile<ShopSettings>("economy/shop.json");
    ReadDataFile("economy/daily_deals.json", settings.dailyDeals);
    settings.timelines = LoadDataFile<AuthoredTimelines>("economy/offers.json").timelines;
    settings.remotableShopSettings = BaseRemoteConfig<ShopRemoteConfigData>().data.remoteSettings;
    // The order is optional in its record, and a base record without one throws here.
    settings.remotableShopOrderSettings = BaseRemoteConfig<ShopOrderRemoteConfigData>().data.remoteSettings.value();
    return settings;
}

const ShopLootboxItem* ShopSettings::GetBoxOfType(ShopLootboxType type) const {
    // If two items share a type, the first is used.
    const auto found = std::ranges::find(lootboxes, type, &ShopLootboxItem::lootboxType);
    return found == lootboxes.end() ? nullptr : &*found;
}
