#include "engine/format/format.h"
#include "ui/kit/kit.h"
#include "ui/run/revive/revive_hard_currency_shop.h"

namespace {

constexpr Vector2 packSize{400, 470};

} // namespace

UIPage_ReviveHardCurrencyShop& BuildReviveHardCurrencyShop(Node& node) {
    auto& page = node.Add<UIPage_ReviveHardCurrencyShop>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.closeButtons.emplace_back(Kit::TapArea(parts.behind, "Outside"));

    const auto dialog = Kit::Dialog(parts.content, {.title = "Get Gems", .tone = Tone::Violet, .size = {1000, 0}});
    page.closeButtons.emplace_back(dialog.close);
    Kit::Paragraph(dialog.content, "Reason", Kit::Sized(880, 0), "Buy gems, and your heroes rise again at once.");
    page.packHolder = Kit::Grid(dialog.content, "Packs", Kit::Sized(3 * packSize.x / 1.2f + 2 * Theme::gap, 0),
                                packSize / 1.2f, 3, Theme::gap);
    page.particleSource = page.packHolder;
    page.offlineNote =
        Kit::Tag(dialog.content, "Offline", Kit::Sized(480, 64), "THE STORE IS OFFLINE", Tone::Grey).node;
    page.offlineNote->SetActive(false);
    return page;
}

UIPage_ReviveHardCurrencyShop::PackTile AddReviveGemPack(Node& holder, const std::string& productId, int gems,
                                                         int rank) {
    const Vector2 size = packSize / 1.2f;
    // Larger packs are richer: from blue through violet to gold.
    const Tone tone = rank < 2 ? Tone::Blue : rank < 4 ? Tone::Violet : Tone::Gold;
    const auto card = Kit::CardFrame(holder, productId, Kit::Sized(size), tone, Format("{0:N0}", gems));
    Image& gem = Kit::Icon(card.picture, "Gem", Place::Fill(24), Icons::gem);
    if (rank >= 4) Kit::Particles(gem.GetNode(), Flourishes::Twinkle({200, 160}));
    KitButton& buy = Kit::TextButton(card.footer, "Buy", Place::Fill({12, 4, 12, 4}), {"Offline", Tone::Green});
    return {productId, buy, buy.label, card.node};
}
