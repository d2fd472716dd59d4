#include "ui/shell/discord_button.h"

#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"

void UI_DiscordButton::OnInitialize() {
    button->onClick.AddListener(this, &UI_DiscordButton::OnClick);
}

void UI_DiscordButton::OnClick() {
    // TODO(tutorial): return while Tutorial() blocks the element DiscordButton
    UIPages().OpenJoinDiscord();
}
