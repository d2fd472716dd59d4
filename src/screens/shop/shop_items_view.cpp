/*
 * Builds the shop's item cards from kit parts and hands the parts that change at run time to the
 * widget on each node. The chest builders share AddLootboxCard and add their own buttons
 * afterwards, while the coin pack, gem pack and battle pass builders start straight from
 * AddItemCard. Chest cards start hidden until their section shows them. The gem pack builder
 * returns a template instead of filling a node at once.
 */
#include "engine/animation/animator.h"
#include "screens/shop/shop_items.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr Vector2 paidCard{330, 484};
constexpr Vector2 freeCard{420, 484};
constexpr Vector2 packCard{330, 440};
constexpr Vector2 priceButton{310, 124};

// A card over the button that buys it; the node is as tall as both.
struct ItemCard {
    Node& node;
    Kit::CardParts card;
    Node* controls; // where the buttons go, below the card, if asked for
};

// Without controls the pointer in the result is null, so a caller that passes false must not read
// it and puts its button, if it has one, in the node itself.
ItemCard AddItemCard(Node& parent, std::string name, Vector2 size, Tone tone, bool withControls = true) {
    Node& node = Kit::Column(parent, std::move(name), Kit::Sized(size.x, 0), Theme::smallGap);
    const Kit::CardParts card = Kit::CardFrame(node, "Card", Kit::Sized(size), tone);
    Node* controls = withControls ? &AddRect(node, "Controls", Kit::Sized(size.x, priceButton.y)) : nullptr;
    return {node, card, controls};
}

KitButton& AddPriceButton(Node& controls, std::string name, std::string label, Tone tone = Tone::Gold) {
    return Kit::TextButton(controls, std::move(name), Place::Center(priceButton), {std::move(label), tone});
}

Image& AddPicture(const Kit::CardParts& card, Sprite sprite, float size) {
    Image& picture = Kit::Icon(card.picture, "Picture", Place::Center({size, size}), std::move(sprite));
    return picture;
}

// The "FREE" marker on a free chest's corner, which bobs while the chest can be taken.
Animator& AddFreeMarker(Node& card) {
    const auto marker =
        Kit::Sticker(card, "FreeMarker", Place::At(Anchor::topLeft, {34, -34}, {150, 150}), "FREE", Tone::Green);
    // The flag Playing switches between the two states, so the holder of this Animator has to set
    // it for the marker to move.
    StateMachine machine;
    machine.Add("Still").To("Playing", {When::True("Playing")});
    machine.Add("Playing", UiMotion::Pulse()).To("Still", {When::False("Playing")});
    return marker.node.Add<Animator>(machine);
}

UI_CountdownTimer& AddCountdown(Node& controls) {
    const auto tag = Kit::Tag(controls, "Countdown", Place::Center({priceButton.x, 88}), "", Tone::Night);
    Kit::Icon(tag.node, "Clock", Place::Left(64, {10, 0, 0, 0}), Icons::clock);
    RectOf(tag.text).SetOffsets({70, 0}, {-10, 0});
    auto& timer = tag.node.Add<UI_CountdownTimer>();
    timer.txtTimer = tag.text;
    timer.completedText = "Ready!";
    // Hidden from the start, because the tag is centred in the same holder as the button and would
    // cover it.
    tag.node.SetActive(false);
    return timer;
}

KitButton& AddInfoButton(const Kit::CardParts& card) {
    return Kit::RoundButton(card.node, "Info", Place::At(Anchor::topRight, {-8, -8}, {88, 88}), Icons::info,
                            Tone::Blue);
}

template <class Widget>
Widget& AddLootboxCard(Node& parent, std::string name, Vector2 size, Tone tone, Sprite chest) {
    const ItemCard item = AddItemCard(parent, std::move(name), size, tone);
    auto& widget = item.node.Add<Widget>();
    widget.boxName = item.card.title;
    widget.chestIcon = AddPicture(item.card, std::move(chest), size.x * 0.78f);
    widget.cardText = Kit::Label(item.card.footer, "Cards", Place::Fill(), "", Theme::caption);
    widget.infoButton = AddInfoButton(item.card);
    // UI_ShopLootboxes::GenerateContent turns the node on after it has set the widget up, so a
    // chest that the settings leave out stays unseen.
    item.node.SetActive(false);
    return widget;
}

} // namespace

ShopLootboxUI& BuildShopLootbox(Node& parent, std::string name, Tone tone) {
    auto& box =
        AddLootboxCard<ShopLootboxUI>(parent, std::move(name), paidCard, tone, Sprite("chests/shop_small/icon"));
    // AddLootboxCard returns just the widget, so the holder is looked up by the name that
    // AddItemCard gave it. The name must stay the same in both places, as the result is
    // dereferenced at once.
    Node& controls = *box.GetNode().FindDescendant("Controls");
    KitButton& buy = AddPriceButton(controls, "Buy", "");
    box.buyButton = buy;
    box.priceText = buy.label;
    return box;
}

ShopLootboxGiftUI& BuildShopLootboxGift(Node& parent) {
    auto& gift =
        AddLootboxCard<ShopLootboxGiftUI>(parent, "GiftChest", freeCard, Tone::Green, Sprite("chests/shop_gift/icon"));
    Node& controls = *gift.GetNode().FindDescendant("Controls");
    gift.buyButton = AddPriceButton(controls, "Claim", "FREE", Tone::Green);
    gift.countdownTimer = AddCountdown(controls);
    gift.freeMarkerAnimator = AddFreeMarker(*gift.GetNode().FindDescendant("Card"));
    return gift;
}

ShopLootboxRVUI& BuildShopLootboxRV(Node& parent) {
    auto& video =
        AddLootboxCard<ShopLootboxRVUI>(parent, "VideoChest", freeCard, Tone::Violet, Sprite("chests/shop_video/icon"));
    Node& controls = *video.GetNode().FindDescendant("Controls");
    Node& card = *video.GetNode().FindDescendant("Card");
    KitButton& watch =
        Kit::TextButton(controls, "Watch", Place::Center(priceButton), {"FREE", Tone::Green, Icons::video});
    video.buyButton = watch;
    // Offline lies on the same spot as Watch, so just one of them should be active at a time;
    // Watch is the one that starts out active.
    KitButton& offline =
        Kit::TextButton(controls, "Offline", Place::Center(priceButton), {"Offline", Tone::Grey, Icons::video});
    video.buyButtonOffline = offline;
    offline.GetNode().SetActive(false);
    // At 110 down from the corner the badge keeps clear of the info button, which sits 8 down from
    // the same corner and is 88 high.
    const auto sticker = Kit::Badge(card, "Exclamation", Place::At(Anchor::topRight, {-4, -110}, {76, 76}), "!");
    sticker.node.Add<Animator>(UiMotion::Pulse());
    sticker.node.SetActive(false);
    video.exclamationSticker = sticker.node;
    video.countdownTimer = AddCountdown(controls);
    video.freeMarkerAnimator = AddFreeMarker(card);
    return video;
}

namespace {

void BuildCoinPack(Node& node, Tone tone, std::string sticker) {
    // The outer node carries the widget and gets a fixed size of card, gap and button, so 440 +
    // 124 + Theme::smallGap high; the column named Pack inside it takes up that height.
    RectOf(node).SetSize(packCard + Vector2(0, priceButton.y + Theme::smallGap));
    const ItemCard item = AddItemCard(node, "Pack", packCard, tone);
    auto& pack = node.Add<ShopCoinUI>();
    pack.pile = AddPicture(item.card, Icons::coin, packCard.x * 0.8f);
    pack.coinText = item.card.title;
    KitButton& buy = AddPriceButton(*item.controls, "Buy", "");
    pack.buyButton = buy;
    pack.priceText = buy.label;
    if (!sticker.empty()) {
        Kit::Sticker(item.card.node, "Sticker", Place::At(Anchor::topRight, {-30, -30}, {140, 140}),
                     std::move(sticker));
    }
}

} // namespace

void BuildShopCoinPack1(Node& node) {
    BuildCoinPack(node, Tone::Gold, {});
}

void BuildShopCoinPack2(Node& node) {
    BuildCoinPack(node, Tone::Gold, {});
}

void BuildShopCoinPack3(Node& node) {
    BuildCoinPack(node, Tone::Gold, "BEST");
}

// Each run of the returned template builds the pack and then stores a fresh template of the same
// size in the widget, so a copy can be copied in turn. The nested call happens when a template
// runs, not when it is made, so it goes one level deep at a time.
Template ShopHardCurrencyPack(int size) {
    Template build = [size](Node& node) {
        RectOf(node).SetSize(packCard + Vector2(0, priceButton.y + Theme::smallGap));
        const ItemCard item = AddItemCard(node, "Pack", packCard, Tone::Violet, false);
        auto& pack = node.Add<ShopHC_UI>();
        pack.size = size;
        pack.pile = AddPicture(item.card, Icons::gem, packCard.x * 0.8f);
        pack.currencyText = item.card.title;
        // Straight in the column, so that the card stands alone in the middle when the pack is shown as bought.
        KitButton& buy = Kit::TextButton(item.node, "Buy", Kit::Sized(priceButton), {"", Tone::Green});
        pack.buyButton = buy;
        pack.priceText = buy.label;
        // The limit is inclusive: 14000 gets the sticker, 13999 does not.
        if (size >= 14000) {
            Kit::Sticker(item.card.node, "Sticker", Place::At(Anchor::topRight, {-30, -30}, {140, 140}), "BEST");
        }
    };
    // Both values are captured by copy, because the template outlives this call.
    return [size, build](Node& node) {
        build(node);
        // build has to run first, as it adds the widget that Require looks for.
        node.Require<ShopHC_UI>().build = ShopHardCurrencyPack(size);
    };
}

void BuildShopBattlePass(Node& node) {
    RectOf(node).SetSize(packCard);
    const ItemCard item = AddItemCard(node, "Pass", packCard, Tone::Violet, false);
    auto& pass = node.Add<ShopBattlePass_UI>();
    Image& icon = AddPicture(item.card, Icons::pass, packCard.x * 0.7f);
    pass.particleSource = icon.GetNode();
    item.card.title.SetText("Premium Pass");
}
