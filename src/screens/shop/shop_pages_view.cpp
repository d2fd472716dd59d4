/*
 * Builds the node trees of the shop's two pop-ups and stores in each page the nodes that its code
 * works with later. Both put a dialog marked as not closable on a shaded page, and the page
 * classes listen to its Claim button. The references have to be in place before OnInitialize runs,
 * as it adds its listener through that button.
 */
#include "economy/store/iap_fallback_info.h"
#include "screens/shop/shop_pages.h"
#include "ui/kit/kit.h"

UIPage_IAPClaimPopup& BuildIAPClaimPopup(Node& node) {
    auto& page = node.Add<UIPage_IAPClaimPopup>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;

    const auto dialog =
        Kit::Dialog(parts.content, {.title = "Purchase Complete", .tone = Tone::Gold, .closable = false});
    Node& stage = AddRect(dialog.content, "Stage", Kit::Sized(800, 620));
    // Rays of 760 in a stage 620 high reach 70 past its top and bottom.
    Kit::Rays(stage, "Rays", Place::Center({760, 760}));
    // The page destroys every child of this holder when it clears it, so nothing permanent may be
    // put here; the rays sit beside it, in the stage.
    Node& holder = AddRect(stage, "Claimable", Place::Center({800, 620}));
    holder.Add<VerticalLayout>(0, Anchor::center);
    page.claimableHolder = holder;
    Kit::Paragraph(dialog.content, "Thanks", Kit::Sized(800, 0), "Thank you for your support!");
    page.buttonClaim = Kit::TextButton(dialog.content, "Claim", Kit::Sized(Theme::largeButton), {"CLAIM", Tone::Gold});

    // The view of a product that has no widget of its own; the page shows copies of it.
    IAP_FallbackInfo& fallback = BuildFallbackInfo(node);
    fallback.GetNode().SetActive(false);
    Kit::Unmanaged(fallback.GetNode());
    page.fallbackInfo = fallback;
    return page;
}

UIPage_ShopUnlock& BuildShopUnlockPage(Node& node) {
    auto& page = node.Add<UIPage_ShopUnlock>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;

    const auto dialog = Kit::Dialog(parts.content, {.title = "Shop Unlocked!", .tone = Tone::Gold, .closable = false});
    Node& stage = AddRect(dialog.content, "Stage", Kit::Sized(800, 420));
    Kit::Rays(stage, "Rays", Place::Center({640, 640}));
    Image& chest = Kit::Icon(stage, "Chest", Place::Center({400, 400}), Sprite("chests/shop_gift/icon"));
    chest.GetNode().Add<Animator>(UiMotion::Bob());
    Kit::Paragraph(dialog.content, "Body", Kit::Sized(800, 0),
                   "Chests, coins and gems are now on sale. Here is a gift to start your collection!");
    Node& well = Kit::Well(dialog.content, "Amount", Kit::Sized(360, 110));
    // Left empty here; ShowAmount writes the text at initialisation and again at each opening.
    page.hCAmountText = Kit::Label(well, "Text", Place::Fill(Margins::Sides(Theme::gap, 0)), "", Theme::heading);
    page.claimButton = Kit::TextButton(dialog.content, "Claim", Kit::Sized(Theme::largeButton), {"CLAIM", Tone::Gold});
    return page;
}
