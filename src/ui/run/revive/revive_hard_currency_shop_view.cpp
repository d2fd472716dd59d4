/*
 * Builds the gem shop page: a shaded page with a dialog, whose close button and surrounding tap
 * area both land in the page's close buttons. The pack grid's node serves three roles at once, as
 * the node of the shop section, as its content holder and as the source of the claim particles.
 */
#include "screens/shop/shop_screen.h"
#include "ui/kit/kit.h"
#include "ui/run/revive/revive_hard_currency_shop.h"

namespace {

// The shop's gem packs, three to a row, drawn a little smaller to fit the window.
constexpr Vector2 packCell{330, 576};
constexpr float packScale = 0.86f;

} // namespace

UIPage_ReviveHardCurrencyShop& BuildReviveHardCurrencyShop(Node& node) {
    auto& page = node.Add<UIPage_ReviveHardCurrencyShop>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.closeButtons.emplace_back(Kit::TapArea(parts.behind, "Outside"));

    const auto dialog = Kit::Dialog(parts.content, {.title = "Get Gems", .tone = Tone::Violet, .size = {1000, 0}});
    page.closeButtons.emplace_back(dialog.close);
    Kit::Paragraph(dialog.content, "Reason", Kit::Sized(880, 0), "Buy gems, and your heroes rise again at once.");

    // Wide enough for three cells and the two gaps between them. The scale set next shrinks the
    // whole grid, so a cell 330 wide shows at about 284.
    Node& grid = Kit::Grid(dialog.content, "Packs", Kit::Sized(3 * packCell.x + 2 * Theme::smallGap, 0), packCell, 3,
                           Theme::smallGap);
    grid.SetLocalScale(packScale);
    auto& section = grid.Add<UI_ShopHardCurrency>();
    section.shopSection = ShopSection::HardCurrency;
    section.contentHolder = grid;
    page.hardCurrencySection = section;
    page.particleSource = grid;

    page.offlineNote =
        Kit::Tag(dialog.content, "Offline", Kit::Sized(480, 64), "THE STORE IS OFFLINE", Tone::Grey).node;
    page.offlineNote->SetActive(false);
    return page;
}
