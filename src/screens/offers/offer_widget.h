// A countdown of the current offer in one of the menu's bars; a tap opens the shop at the starter pack.
#pragma once

#include "economy/shop/shop_settings.h"
#include "game/root/game_behaviour.h"

class SmartButton;
class UI_CountdownTimer;

class UI_OfferWidget : public GameBehaviour {
public:
    void HandleUpdate() override;
    void UpdateState();

    OfferWidgetType type = OfferWidgetType::None;
    Ref<UI_CountdownTimer> offerTimer;
    Ref<SmartButton> button;

private:
    void OnInitialize() override;
    void OnClick();
    bool OfferAvailable() const;
    bool Wanted() const;
};

// A tag with a clock, of the given type, at the place.
UI_OfferWidget& BuildOfferWidget(Node& parent, OfferWidgetType type, const Place& place);
