/*
 * Builds the offer widget as a pressable gift icon with a red timer tag, and hands the widget its
 * button and timer.
 */
#include "engine/animation/animator.h"
#include "screens/offers/offer_widget.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

UI_OfferWidget& BuildOfferWidget(Node& parent, OfferWidgetType type, const Place& place) {
    KitButton& pressable = Kit::Pressable(parent, "OfferWidget", place);
    Node& body = *pressable.body;
    // Sits on the pressable's own node, not its body, so the widget's SetActive acts on the whole
    // button.
    auto& widget = pressable.GetNode().Add<UI_OfferWidget>();
    widget.type = type;
    widget.button = pressable;
    Image& gift = Kit::Icon(body, "Gift", Place::Fill({10, 40, 10, 0}), Sprite("chests/shop_gift/icon"));
    gift.GetNode().Add<Animator>(UiMotion::Wiggle());
    const auto tag = Kit::Tag(body, "Timer", Place::Bottom(56, {0, 0, 0, 0}), "", Tone::Red);
    auto& timer = tag.node.Add<UI_CountdownTimer>();
    timer.txtTimer = tag.text;
    timer.completedText = "Ending";
    widget.offerTimer = timer;
    return widget;
}
