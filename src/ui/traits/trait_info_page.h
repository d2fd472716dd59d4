// Explains one trait in its own colours, over whatever page asked.
#pragma once

#include "battle/traits/trait_type.h"
#include "ui/pages/ui_page.h"

class SmartButton;
class TraitColorScheme;
class TraitDisplay;

class UIPage_TraitInfo : public UIPage {
public:
    using UIPage::ShowModal;
    // Nothing for no trait.
    void ShowModal(TraitType type);
    void ClosePage();

    Ref<SmartButton> background;
    Ref<SmartButton> closeButton;
    Ref<TraitDisplay> traitDisplay;
    Ref<TraitColorScheme> colorScheme;

private:
    void OnInitialize() override;
    void SetButtonsInteractable(bool value);
};

UIPage_TraitInfo& BuildTraitInfoPage(Node& node);
