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

void UIPage_TraitInfo::ClosePage() {
    SetButtonsInteractable(false);
    Close();
}

void UIPage_TraitInfo::SetButtonsInteractable(bool value) {
    background->SetInteractable(value);
    closeButton->SetInteractable(value);
}
