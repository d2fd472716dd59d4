#include "ui/shell/discord_button.h"

#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"

void UI_DiscordButton::OnInitialize() {
    button->onClick.AddListener(this, &UI_DiscordButton::OnClick);
    Tutorial().onTutorialChanged.AddListener(this, &UI_DiscordButton::OnTutorialChanged);
    OnTutorialChanged();
}

// Held back by a lesson, it looks as idle as the other controls that the lesson holds back.
void UI_DiscordButton::OnTutorialChanged() {
    button->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::DiscordButton));
}

void UI_DiscordButton::OnClick() {
    if (Tutorial().IsTutorialBlockingElement(Element::DiscordButton)) return;
    UIPages().OpenJoinDiscord();
}
