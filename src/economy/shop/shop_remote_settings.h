// The two parts of the shop's settings that a remote record can replace.
#pragma once

#include <optional>
#include <vector>

#include "framework/time/time_span_serializable.h"
#include "services/remote/remote_settings_interface.h"

// Defines the shop's sections and the records for gift box limits and section order, each with a
// check of whether its values are usable.
NAMED_ENUM(ShopSection, None = -1, DailyDeals, Lootboxes, HardCurrency, MediumCurrency, StarterPack, Tutorial = 1000);

struct ShopRemoteSettingsData {
    TimeSpanSerializable giftBoxCooldown;
    int maxGiftBoxPerDay = 3;

    RECORD(ShopRemoteSettingsData, giftBoxCooldown, maxGiftBoxPerDay);
};

struct ShopOrderRemoteSettingsData {
    std::vector<ShopSection> shopSegmentOrder{ShopSection::StarterPack, ShopSection::DailyDeals, ShopSection::Lootboxes,
                                              ShopSection::MediumCurrency, ShopSection::HardCurrency};

    RECORD(ShopOrderRemoteSettingsData, shopSegmentOrder);
};

struct ShopRemoteConfigData : IRemoteConfig {
    ShopRemoteSettingsData remoteSettings;

    RECORD(ShopRemoteConfigData, remoteSettings);

    std::string FieldName() const override { return "shop_settings"; }
    bool SanityCheck() const override {
        // Without a cooldown the next box would be due almost at once, and with a limit of 0 the
        // first box of a day would already reach it.
        return remoteSettings.giftBoxCooldown.ticks > 0 && remoteSettings.maxGiftBoxPerDay > 0;
    }
};

struct ShopOrderRemoteConfigData : IRemoteConfig {
    // Optional, so that a missing order can be told from the default one, which would pass the
    // check.
    std::optional<ShopOrderRemoteSettingsData> remoteSettings;

    RECORD(ShopOrderRemoteConfigData, remoteSettings);

    std::string FieldName() const override { return "shop_order_settings"; }
    // Presence is tested first, since an empty optional must not be dereferenced.
    bool SanityCheck() const override { return remoteSettings && !remoteSettings->shopSegmentOrder.empty(); }
};
