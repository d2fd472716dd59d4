/*
 * Wires up the invitation's buttons: yes opens the invite link and then closes the page, while no
 * and a tap on the background only close it.
 */
#include "screens/prompts/join_discord_page.h"

#include "engine/core/application.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "ui/kit/smart_controls.h"

void UIPage_JoinDiscord::OnInitialize() {
    yesButton->onClick.AddLazyListener(this, &UIPage_JoinDiscord::ClickYes);
    noButton->onClick.AddLazyListener(this, &UIPage_JoinDiscord::ClickNo);
    backgroundButton->onClick.AddLazyListener(this, &UIPage_JoinDiscord::ClickNo);
}

void UIPage_JoinDiscord::ClickYes() {
    App().GetPlatform().Links().OpenLink(inviteLink);
    Close();
}
