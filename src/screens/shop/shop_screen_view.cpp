/*
 * Assembles the shop's node tree in code and hands its parts to a UI_Shop component. BuildShop
 * makes the page frame, the ribbon and the scroll list, then appends the sections to the list's
 * content. The helpers above it split that work: one wraps a column node around a section
 * component, the others fill such a section with chests or with an empty pack grid. The chests
 * exist when BuildShop returns, while the coin and gem grids hold nothing but their titles.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/size_fitter.h"
#include "screens/deals/daily_deals.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_screen.h"
#include "ui/kit/kit.h"

namespace {

constexpr float topBarRoom = 250;    // the ribbon, below the currency counters
constexpr float bottomBarRoom = 250; // the main menu's bar
constexpr float titleHeight = 110;
// Three cells take 3 * 330 = 990 of the page's width before the gaps between them, so a wider cell
// or a fourth column has to be weighed against Theme::pageWidth.
constexpr Vector2 packCell{330, 576};
constexpr float chestRowHeight = 620;

// Returns the component, not its node; callers reach the node through GetNode() to put content
// below it.
template <class Section>
Section& AddSection(Node& list, std::string name, ShopSection which) {
    Node& node = Kit::Column(list, std::move(name), Kit::Sized(Theme::pageWidth, 0), 0);
    auto& section = node.Add<Section>();
    section.shopSection = which;
    return section;
}

// A grid of packs below its title, which the grid keeps among its children.
void AddPackGrid(UI_ShopSection& section, std::string title) {
    Node& grid = Kit::Grid(section.GetNode(), "Content", Kit::Sized(Theme::pageWidth, 0), packCell, 3, Theme::gap);
    // Keeps the first row clear of the title: the packs begin 110 plus one gap below the grid's
    // upper edge.
    grid.Get<GridLayout>()->padding = {.top = titleHeight + Theme::gap, .bottom = Theme::gap};
    const auto divider =
        Kit::Divider(grid, "Title", Place::Top(titleHeight, Margins::Sides(Theme::margin, 0)), std::move(title));
    // Takes the title out of the grid's layout, which would otherwise place it as the first pack
    // cell.
    Kit::Unmanaged(divider.node);
    // The title is a child of this holder, so code that clears the holder's children has to spare
    // it.
    section.contentHolder = grid;
    section.title = divider.node;
}

void AddLootboxSection(UI_Shop& shop, Node& list) {
    auto& section = AddSection<UI_ShopLootboxes>(list, "Lootboxes", ShopSection::Lootboxes);
    Node& content = Kit::Column(section.GetNode(), "Content", Kit::Sized(Theme::pageWidth, 0), Theme::gap);
    section.contentHolder = content;
    // Here the title is an ordinary entry of the column, so it needs neither the padding nor the
    // Unmanaged call of the pack grids.
    section.title =
        Kit::Divider(content, "Title", Kit::Sized(Theme::pageWidth - 2 * Theme::margin, titleHeight), "CHESTS").node;
    Node& free = Kit::Row(content, "Free", Kit::Sized(0, chestRowHeight), Theme::gap * 2);
    section.lootboxGiftItem = BuildShopLootboxGift(free);
    section.lootboxRVItem = BuildShopLootboxRV(free);
    Node& paid = Kit::Row(content, "Paid", Kit::Sized(0, chestRowHeight), Theme::gap);
    section.lootboxBasicItem = BuildShopLootbox(paid, "WoodenChest", Tone::Wood);
    section.lootboxSilverItem = BuildShopLootbox(paid, "SilverChest", Tone::Blue);
    section.lootboxKingItem = BuildShopLootbox(paid, "KingChest", Tone::Gold);
    shop.lootboxes = section;
}

} // namespace

UI_Shop& BuildShop(Node& node) {
    auto& shop = node.Add<UI_Shop>();
    const auto page = Kit::Page(node, {.backdrop = Tone::Night, .motion = UiMotion::SlideIn({0, -60})});
    shop.animator = page.animator;
    Kit::Ribbon(page.content, "Ribbon", Place::Top(150, {.left = 160, .top = 110, .right = 160}), "SHOP", Tone::Gold);

    const auto list = Kit::ScrollList(page.content, "Scroll", Place::Fill({.top = topBarRoom, .bottom = bottomBarRoom}),
                                      AxisY, Theme::gap * 2);
    shop.scrollRect = list.view;
    shop.viewport = list.view.viewport->GetNode();
    shop.contentRect = list.content;
    shop.verticalLayoutGroup = list.content.Get<VerticalLayout>();
    shop.contentSizeFitter = list.content.Get<SizeFitter>();

    // The vertical layout follows the order of the children, so these calls fix the page from top
    // to bottom: offer, daily deals, chests, coins, gems.
    shop.starterPack = BuildShopOfferPack(list.content);
    shop.dailyDeals = BuildShopDailyDeals(list.content);
    AddLootboxSection(shop, list.content);

    auto& coins = AddSection<UI_ShopMediumCurrency>(list.content, "MediumCurrency", ShopSection::MediumCurrency);
    AddPackGrid(coins, "COINS");
    // The three builders are stored, not called, so no coin pack is made here.
    coins.coin1Prefab = BuildShopCoinPack1;
    coins.coin2Prefab = BuildShopCoinPack2;
    coins.coin3Prefab = BuildShopCoinPack3;
    shop.mediumCurrency = coins;

    auto& gems = AddSection<UI_ShopHardCurrency>(list.content, "HardCurrency", ShopSection::HardCurrency);
    AddPackGrid(gems, "GEMS");
    shop.hardCurrency = gems;
    return shop;
}
