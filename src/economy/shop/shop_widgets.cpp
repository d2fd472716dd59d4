/*
 * Builds the widget templates for store products and matches an amount of currency to a pack.
 */
#include "economy/shop/shop_widgets.h"

#include <algorithm>
#include <cstdlib>

#include "screens/shop/shop_items.h"

ShopArtSettings ShopArtSettings::Authored() {
    ShopArtSettings art;
    for (const int size : {80, 500, 1200, 2500, 6500, 14000}) {
        art.hardCurrencyPacks.push_back({size, ShopHardCurrencyPack(size)});
    }
    art.battlePassPack = BuildShopBattlePass;
    return art;
}

const ShopArtSettings::HardCurrencyPack* ShopArtSettings::GetHardCurrencyPrefabFor(int amount) const {
    // An amount of 1000 is 200 from 1200 and 500 from 500, so it gets the 1200 pack; 850 is 350
    // from both and gets 500.
    const auto nearest =
        std::ranges::min_element(hardCurrencyPacks, {}, [&](const auto& pack) { return std::abs(pack.size - amount); });
    return nearest == hardCurrencyPacks.end() ? nullptr : &*nearest;
}
