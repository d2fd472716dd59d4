/*
 * Shows or hides a countdown tag according to the shop's widget setting and the state of the
 * current offer. HandleUpdate polls both and leaves changes to UpdateState, which the timer's
 * completion also calls.
 */
#include "screens/offers/offer_widget.h"

#include "economy/shop/shop_controller.h"
#include "screens/offers/offer_pack.h"
#include "screens/shop/shop_screen.h"
#include "services/offers/offer_controller.h"
#include "ui/kit/kit.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/countdown_timer.h"

void UI_OfferWidget::OnInitialize() {
    offerTimer->Initialize(*this, ArtSettings().offerWidgetTimeFormat);
    offerTimer->onTimerCompleted.AddLazyListener(this, &UI_OfferWidget::UpdateState);
    GetNode().SetActive(false);
    button->onClick.AddLazyListener(this, &UI_OfferWidget::OnClick);
}

void UI_OfferWidget::OnClick() {
    UI().Shop().OpenShopToSection(ShopSection::StarterPack, false);
}

// An offer in its last chance does not count.
bool UI_OfferWidget::OfferAvailable() const {
    return Shop().OfferController().CheckCurrentOfferAvailabilityState() == OfferAvailabilityState::Available;
}

bool UI_OfferWidget::Wanted() const {
    // One shared bit is enough: a setting of 3 matches a type of 1 or of 2, while zero on either
    // side matches nothing.
    return (static_cast<int>(Shop().Settings().widgetType) & static_cast<int>(type)) != 0;
}

void UI_OfferWidget::UpdateState() {
    const bool shown = Wanted() && OfferAvailable();
    GetNode().SetActive(shown);
    // CurrentOffer is dereferenced only once the offer is known to be available.
    if (shown) offerTimer->OnSetEndTime(SaturatedEndTime(Shop().OfferController().CurrentOffer()->RemainingTime()));
}

void UI_OfferWidget::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    if (GetNode().IsActiveSelf()) {
        const bool available = OfferAvailable();
        if (!available || Shop().Settings().widgetType != type) UpdateState();
        offerTimer->HandleUpdate();
    } else if (OfferAvailable() && Wanted()) {
        UpdateState();
    }
}
