#include "engine/format/format.h"
#include "ui/kit/kit.h"
#include "ui/run/revive/revive_hard_currency_shop.h"

namespace {

constexpr Vector2 packSize{276, 420};
constexpr float priceHeight = Theme::smallButton.y;

} // namespace

UIPage_ReviveHardCurrencyShop& BuildReviveHardCurrencyShop(Node& node) {
    auto& page = node.Add<UIPage_ReviveHardCurrencyShop>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.closeButtons.emplace_back(Kit::TapArea(parts.behind, "Outside"));

    const auto dialog = Kit::Dialog(parts.content, {.title = "Get Gems", .tone = Tone::Violet, .size = {1000, 0}});
    page.closeButtons.emplace_back(dialog.close);
    Kit::Paragraph(dialog.content, "Reason", Kit::Sized(880, 0), "Buy gems, and your heroes rise again at once.");
    page.packHolder =
        Kit::Grid(dialog.content, "Packs", Kit::Sized(3 * packSize.x + 2 * Theme::gap, 0), packSize, 3, Theme::gap);
    page.particleSource = page.packHolder;
    page.offlineNote =
        Kit::Tag(dialog.content, "Offline", Kit::Sized(480, 64), "THE STORE IS OFFLINE", Tone::Grey).node;
    page.offlineNote->SetActive(false);
    return page;
}

UIPage_ReviveHardCurrencyShop::PackTile AddReviveGemPack(Node& holder, const std::string& productId, int gems,
                                                         int rank) {
    // Larger packs are richer: from blue through violet to gold.
    const Tone tone = rank < 2 ? Tone::Blue : rank < 4 ? Tone::Violet : Tone::Gold;
    Node& tile = AddRect(holder, productId, Kit::Sized(packSize));
    const auto card = Kit::CardFrame(tile, "Pack", Place::Top(packSize.y - priceHeight - Theme::smallGap), tone,
                                     Format("{0:N0}", gems));
    Image& gem = Kit::Icon(card.picture, "Gem", Place::Fill(20), Icons::gem);
    if (rank >= 4) Kit::Particles(gem.GetNode(), Flourishes::Twinkle({180, 140}));
    KitButton& buy = Kit::TextButton(tile, "Buy", Place::Bottom(priceHeight), {"Offline", Tone::Green});
    return {productId, buy, buy.label, tile};
}
