#include "ui/shell/discord_button.h"

#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"

void UI_DiscordButton::OnInitialize() {
    button->onClick.AddListener(this, &UI_DiscordButton::OnClick);
}

void UI_DiscordButton::OnClick() {
    if (Tutorial().IsTutorialBlockingElement(Element::DiscordButton)) return;
    UIPages().OpenJoinDiscord();
}
