#include "ui/traits/trait_info_page.h"

#include "ui/kit/smart_controls.h"
#include "ui/traits/trait_color_scheme.h"
#include "ui/traits/trait_display.h"

void UIPage_TraitInfo::OnInitialize() {
    UIPage::OnInitialize();
    traitDisplay->Initialize(*this);
    colorScheme->Initialize(GameSettings());
    background->onClick.AddLazyListener(this, &UIPage_TraitInfo::ClosePage);
    closeButton->onClick.AddLazyListener(this, &UIPage_TraitInfo::ClosePage);
}

void UIPage_TraitInfo::ShowModal(TraitType type) {
    if (type == TraitType::None) return;
    colorScheme->SetTrait(type);
    traitDisplay->SetTrait(type);
    UIPage::ShowModal();
    SetButtonsInteractable(true);
}

// The buttons are disabled only when the page really closes, so that a second tap does nothing. A page with another
// stacked over it does not close, and must still answer once it is the top again: a tap can reach it through a page
// above that is closing.
void UIPage_TraitInfo::ClosePage() {
    if (CanStartClosing()) SetButtonsInteractable(false);
    Close();
}

void UIPage_TraitInfo::SetButtonsInteractable(bool value) {
    background->SetInteractable(value);
    closeButton->SetInteractable(value);
}
