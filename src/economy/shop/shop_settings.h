// What the shop sells, and for how much.
#pragma once

#include <memory>
#include <vector>

#include "economy/deals/daily_deal_settings.h"
#include "economy/offers/offer.h"
#include "economy/shop/shop_remote_settings.h"

NAMED_ENUM(ShopLootboxType, BasicBox, SilverBox, KingBox, GiftBox, RVBox, RotatingBox);
NAMED_ENUM(ShopCoinType, CoinPack1, CoinPack2, CoinPack3);
// Flags: where the offer's widget may show.
NAMED_ENUM(OfferWidgetType, None, BottomUi, Sidebar, All);

struct ShopLootboxItem {
    ShopLootboxType lootboxType = ShopLootboxType::BasicBox;
    std::string lootboxName; // as shown
    LootboxID lootboxID = LootboxID::Invalid;
    Card::ItemType currencyType = Card::ItemType::HardCurrency; // anything but medium currency pays in hard
    int price = 0;

    RECORD(ShopLootboxItem, lootboxType, lootboxName, lootboxID, currencyType, price);
};

struct ShopCoinItem {
    ShopCoinType coinType = ShopCoinType::CoinPack1;
    int price = 0; // hard currency
    int coinCount = 0;

    RECORD(ShopCoinItem, coinType, price, coinCount);
};

struct ShopSettings {
    int runsToUnlockOffer = 1; // after the shop has been unlocked
    OfferWidgetType widgetType = OfferWidgetType::None;
    std::vector<ShopLootboxItem> lootboxes;
    std::vector<ShopCoinItem> coins;

    RECORD(ShopSettings, runsToUnlockOffer, widgetType, lootboxes, coins);

    // Each of these has a data file of its own.
    DailyDeals::DailyDealSettings dailyDeals;
    std::vector<std::shared_ptr<OfferTimelineQV27>> timelines; // each purchase leads on to the next
    ShopRemoteSettingsData remotableShopSettings;
    ShopOrderRemoteSettingsData remotableShopOrderSettings;

    static ShopSettings Authored();

    const std::vector<ShopSection>& ShopSegmentOrder() const { return remotableShopOrderSettings.shopSegmentOrder; }

    // None when no such box is on sale.
    const ShopLootboxItem* GetBoxOfType(ShopLootboxType type) const;
};
