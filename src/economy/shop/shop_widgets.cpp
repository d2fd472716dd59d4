#include "economy/shop/shop_widgets.h"

#include <algorithm>
#include <cstdlib>

ShopArtSettings ShopArtSettings::Authored() {
    // TODO(screens): a ShopHC_UI template for each size of pack (80 to 14000), and the ShopBattlePass_UI template
    return {};
}

const ShopArtSettings::HardCurrencyPack* ShopArtSettings::GetHardCurrencyPrefabFor(int amount) const {
    const auto nearest =
        std::ranges::min_element(hardCurrencyPacks, {}, [&](const auto& pack) { return std::abs(pack.size - amount); });
    return nearest == hardCurrencyPacks.end() ? nullptr : &*nearest;
}
