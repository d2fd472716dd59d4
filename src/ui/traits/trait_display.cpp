/*
 * Shows one trait: SetTrait paints the scheme, switches the node on or off, and fills in the icon
 * and texts from the trait's settings. A click passes the last real trait to the page controller.
 * The fields must be set before OnInitialize runs, as it binds the button and notes which texts
 * exist.
 */
#include "ui/traits/trait_display.h"

#include "battle/traits/trait_settings.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/settings/game_settings.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/traits/trait_color_scheme.h"

void TraitDisplay::OnInitialize() {
    if (button) button->onClick.AddLazyListener(this, &TraitDisplay::OnButtonClicked);
    hasDescription = static_cast<bool>(description);
    hasTitle = static_cast<bool>(title);
    colorScheme->Initialize(GameSettings());
}

void TraitDisplay::SetTrait(TraitType type) {
    colorScheme->SetTrait(type);
    if (type == TraitType::None) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    currentType = type;
    // A type without settings still shows the widget, with the icon and texts it had before.
    if (const BaseTraitSettings* settings = GameSettings().traitSettings->GetTrait(type)) ApplySettings(*settings);
}

void TraitDisplay::ApplySettings(const BaseTraitSettings& settings) {
    icon->SetSprite(settings.icon);
    if (hasTitle) title->SetText(settings.title);
    if (hasDescription) description->SetText(settings.description);
}

void TraitDisplay::OnButtonClicked() {
    if (currentType != TraitType::None) UIPages().OpenTraitInfo(currentType);
}
